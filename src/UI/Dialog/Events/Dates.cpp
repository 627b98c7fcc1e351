/*
 * Plays a dating game in which each date raises an index and a full index offers a card to turn.
 * All progress comes from server replies and passes through showProgress, which decides whether
 * the card is waiting. While it waits, new dates are turned away; turning it books the gifts,
 * flips the card and opens the way for dates again. Buttons are locked during a request and must
 * be released on both its success and its failure path.
 */
#include "Model/ConfigData.h"
#include "Model/EventGames.h"
#include "Model/Formulas.h"
#include "Model/RewardText.h"
#include "UI/Bag/BagUI.h"
#include "UI/Common/Widgets.h"
#include "UI/Dialog/Events/EventDialog.h"
#include "UI/Dialog/Events/EventWidgets.h"
#include "UI/MessageManager.h"

namespace game {
namespace {

constexpr double kRatingSize = 30;

struct DateChoice {
    // Sent to the server as the choice, and also the suffix of the button's name.
    Int number;
    /// A greater rise of the index earns the praise.
    Int usualRise;
    const char* praise;
};

constexpr DateChoice kChoices[] = {{1, 150, "Scharfe Augen●<(￣︶￣)>●"},
                                   {2, 150, "Liebe auf den ersten Blick <(￣▽￣)> ..."},
                                   {3, 5000, "Liebe auf den ersten Blick (☆_☆)"}};
constexpr const char* kUsualRating = "Bezauberndes Lächeln →▽→";

// Plain items read as name and count, with no space between; equipment is described by level step,
// quality and type.
std::string giftName(const ConfigData& tables, const ItemStack& gift) {
    if (!gift.equip) return fmt::format("{}{}", tables.itemName(gift.itemid), gift.count);
    const EquipRecord& piece = *gift.equip;
    return fmt::format("{}{}{}", levelDownToStep(piece.lv), qualityWord(piece),
                       ConfigData::cfg_equip_etype2[piece.etype]);
}

/// Dates raise an index; when it is full, a card can be turned over for a reward.
class Activity17 : public EventDialog {
public:
    using EventDialog::EventDialog;
    void onShow() override;

private:
    void wire() override;
    void goOnDate(const DateChoice& choice);
    void endDate() const;
    void turnCard();
    void showFace(Int face);
    void book(const Value& gifts) const;

    void showProgress(Int index, const Value& runes);
    void setCardWaiting(bool waiting);
    void setDatesTouchable(bool touchable) const;
    Button& card() const { return ui.button("btn_dongqing"); }

    Int index_ = 0;
    bool cardWaiting_ = false;
};

void Activity17::wire() {
    index_ = 0;
    for (const DateChoice& choice : kChoices) {
        onTap(numbered("btn_guanggun", choice.number), [this, choice] { goOnDate(choice); });
    }
    onTap(card(), [this] { turnCard(); });
}

// The card stays locked until the reply arrives; showProgress then unlocks it if the index is
// full.
void Activity17::onShow() {
    setDatesTouchable(true);
    setCardWaiting(false);
    askState("act17info", [this](const Payload& reply) {
        showProgress(reply.at(3).whole(), reply.at(2));
        showTime(reply.at(4));
    });
}

void Activity17::goOnDate(const DateChoice& choice) {
    if (cardWaiting_) return toast("Jemand verlangt ein Date, schau es Dir an.");
    setDatesTouchable(false);
    const auto onDated = [this, choice](const Payload& reply) {
        const Int index = reply.at(3).whole();
        // Needs the old index_, so it has to run before showProgress overwrites it. For choice 1,
        // a rise from 1000 to 1200 earns the praise, while a rise of exactly 150 gets the usual
        // rating.
        const char* rating = index - index_ > choice.usualRise ? choice.praise : kUsualRating;
        get<MessageManager>().showMessageNode(ui["Label_20"], rating, kNoticeYellow, kRatingSize);
        showProgress(index, reply.at(4));
        book(reply.at(2));
        endDate();
    };
    request("Act17RewardNew", onDated, {choice.number}, [this] { endDate(); });
}

// Restores the picture that a turned card replaced with its face, and releases the date buttons.
void Activity17::endDate() const {
    card().setImage("res/ui/img_activity/images_20_06.png");
    setDatesTouchable(true);
}

// The card is locked at once so that a second tap can't send another request. If the request
// fails, it becomes touchable again as long as it is still waiting.
void Activity17::turnCard() {
    card().setTouchable(false);
    const auto onTurned = [this](const Payload& reply) {
        book(reply.at(2));
        // Locked for the flip; showFace unlocks it, so the callback has to reach showFace.
        ui["btn_close"].setTouchable(false);
        card().run(cardFlip([this, face = reply.at(3).whole()] { showFace(face); }));
    };
    request("fanpai", onTurned, {}, [this] { card().setTouchable(cardWaiting_); });
}

void Activity17::showFace(Int face) {
    // File numbers are one above the face: face 1 loads images_20_02.jpg. The fixed zero leaves
    // room for one digit.
    UICommon::loadExternalTexture(card(), fmt::format("res/ui/img_activity/images_20_0{}.jpg", face + 1));
    setCardWaiting(false);
    ui["btn_close"].setTouchable(true);
}

// Gifts are added singly because only plain items are announced. The label is overwritten on each
// pass, so the last gift's name remains.
void Activity17::book(const Value& gifts) const {
    for (const ItemStack& gift : gifts.records<ItemStack>()) {
        const bool announced = !gift.equip;
        get<BagUI>().addItemArr({gift}, announced);
        ui.label("lbl_giftname").setText(giftName(tables(), gift));
    }
}

void Activity17::showProgress(Int index, const Value& runes) {
    index_ = index;
    const Int percent = datePercent(index);
    ui.label("lbl_rmb").setText(fmt::format("Rune: {}", runes.whole()));
    ui.label("lbl_dongqingnum").setText(std::to_string(percent));
    ui.bar("pBr_dongqing").setPercent(static_cast<double>(percent));
    setCardWaiting(index >= kFullDateIndex);
}

// Keeps the flag, the card's touchability and the hint in step; change the flag through here.
void Activity17::setCardWaiting(bool waiting) {
    cardWaiting_ = waiting;
    card().setTouchable(waiting);
    ui["img_hint"].setVisible(waiting);
}

void Activity17::setDatesTouchable(bool touchable) const {
    for (const DateChoice& choice : kChoices) ui[numbered("btn_guanggun", choice.number)].setTouchable(touchable);
}

}  // namespace

void listDates(Catalog& catalog) {
    addEvent<Activity17>(catalog, "Activity17");
}

}  // namespace game
