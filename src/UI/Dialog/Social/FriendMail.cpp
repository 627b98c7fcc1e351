/*
 * Composes a mail and sends it to a player or to a club's members. onShow() empties the form and
 * sets the recipient, which may be missing at first; the recipient picker supplies it later
 * through setRecipient(). send() needs both a text and a recipient.
 */
#include "UI/Dialog/Social/FriendMail.h"

#include "Model/MailRecord.h"
#include "UI/Common/TextEntry.h"

namespace game {
namespace {

constexpr const char* kChooseFriend = "Freund auswählen";

}  // namespace

void FriendMail::create() {
    load("res/ui/friend-mail.json");
    closeOnTap({"btn_close"});
    onTap("btn_list", [this] { showDialog("MailFriendList"); });
    onTap("btn_send", [this] { send(); });
    ui.field("TextField_message").setEventHandler([this](TextField::Event event) {
        ui["lbl_putin"].setVisible(event != TextField::Event::Detached);
    });
}

void FriendMail::onShow(const std::optional<MailRecipient>& recipient) {
    ui.field("TextField_message").setValue("");
    ui["lbl_putin"].setVisible(false);
    // A given recipient is fixed: the button that opens the picker is hidden.
    ui["btn_list"].setVisible(!recipient);
    ui.label("lbl_title").setText(recipient ? "Antwort" : "Neu");
    setRecipient(recipient);
}

void FriendMail::setRecipient(const std::optional<MailRecipient>& recipient) {
    recipient_ = recipient;
    ui.label("lbl_mailfriend").setText(recipient ? "Empfänger: " + recipient->name : kChooseFriend);
}

void FriendMail::send() {
    const auto text = enteredMessage(*this, ui.field("TextField_message"));
    // The text is checked before the recipient, so with both missing the request to choose a
    // friend does not appear yet.
    if (!text) return;
    if (!recipient_) return toast(kChooseFriend);
    // The id is read according to isClub: a club's id for the first command, a player's for the
    // second.
    sendCommand(recipient_->isClub ? "mailToMember" : "mailToFriend", onSuccess([this](const Payload&) {
                    toast("Gesendet");
                    close();
                }),
                {recipient_->id, *text});
}

}  // namespace game
