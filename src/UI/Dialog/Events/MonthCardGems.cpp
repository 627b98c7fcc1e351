/*
 * Shows one of four states of a month card and lets the player claim its gems. Each opening asks
 * the server for the state, which selects the text, decides between the claim and the charge
 * button, and picks the rewards on display. Nothing is kept between openings.
 */
#include "UI/Dialog/Events/EventDialog.h"

namespace game {
namespace {

// These are the numbers the server sends, 0 to 3, so the order must not change and a new state
// belongs at the end.
enum State : Int { kNoCard, kGemsWaiting, kGemsClaimed, kFirstGiftWaiting };

/// The daily gems of the month card.
class Activity23 : public EventDialog {
public:
    using EventDialog::EventDialog;
    void onShow() override;

private:
    void wire() override;
    void showOffer(const char* text, const std::string& claimTitle) const;
    void showRewardRow(bool withFirstGift) const;
};

void Activity23::wire() {
    onTap("btn_get", [this] { request("getAct23Reward", [this](const Payload& reply) { grantByBag(reply.at(2)); }); });
}

void Activity23::onShow() {
    sendCommand("getAct23Info", [this](const Payload& reply) {
        const Int state = reply.at(1).whole();
        if (state == kNoCard) {
            showOffer("Schätzchen, du hast noch keine Monatskarte gekauft ^_^ Streng dich an!", "");
        } else if (state == kGemsWaiting || state == kFirstGiftWaiting) {
            showOffer("Erhalte Edelsteine von den Monatlichen Karten!", "Beanspruchen");
        } else if (state == kGemsClaimed) {
            showOffer("Du hast die Edelsteine erhalten!", "Du hast beansprucht: ");
        }
        // The row that includes the first gift is for players without a card or with that gift
        // still waiting. An unlisted state such as 4 gets the ordinary row and leaves text and
        // buttons untouched.
        showRewardRow(state == kNoCard || state == kFirstGiftWaiting);
    });
}

/// Without a title the charge button takes the claim button's place.
void Activity23::showOffer(const char* text, const std::string& claimTitle) const {
    ui.label("lbl_time").setText(text);
    ui["btn_charge"].setVisible(claimTitle.empty());
    ui.button("btn_get").setTitle(claimTitle).setVisible(!claimTitle.empty());
}

/// The outer rewards stand in the layout.
void Activity23::showRewardRow(bool withFirstGift) const {
    ui["img_1"].setVisible(withFirstGift);
    ui["img_3"].setVisible(withFirstGift);
    ui.image("img_gift2").setImage(withFirstGift ? "res/item/1.png" : "res/item/2.png");
    ui.label("lbl_gift2").setText(withFirstGift ? "Gold*100,000" : "Edelsteine*100");
}

}  // namespace

void listMonthCardGems(Catalog& catalog) {
    addEvent<Activity23>(catalog, "Activity23");
}

}  // namespace game
