#pragma once

#include <vector>

#include "Model/FriendRecord.h"
#include "UI/Common/TickGroup.h"
#include "UI/Dialog/Social/FriendMail.h"

namespace game {

/// Picks the recipient for the composer: one friend or, for a club's leader, all its members.
class MailFriendList : public Dialog {
public:
    using Dialog::Dialog;
    void onShow();

private:
    void create() override;
    void draw();
    void offerClub();
    void offer(CheckBox& box, MailRecipient recipient);
    void choose();

    std::vector<FriendRecord> friends_;
    /// The boxes stand for positions in `offered_`.
    TickGroup choice_{*this};
    std::vector<MailRecipient> offered_;
};

}  // namespace game
