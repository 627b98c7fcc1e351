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
    void draw(const std::vector<FriendRecord>& friends);
    void offerClub();
    void offer(CheckBox& box, MailRecipient recipient);
    void choose();

    /// The boxes stand for positions in `offered_`.
    TickGroup choice_{1};
    std::vector<MailRecipient> offered_;
};

}  // namespace game
