#pragma once

#include <optional>
#include <string>

#include "UI/Page.h"

namespace game {

/// A player, or all members of a club.
struct MailRecipient {
    Int id = 0;
    std::string name;
    bool isClub = false;
};

/// The composer of a mail.
class FriendMail : public Dialog {
public:
    using Dialog::Dialog;

    /// With a recipient it is an answer; without one the player picks one.
    void onShow(const std::optional<MailRecipient>& recipient = {});
    void setRecipient(const std::optional<MailRecipient>& recipient);

private:
    void create() override;
    void send();

    std::optional<MailRecipient> recipient_;
};

}  // namespace game
