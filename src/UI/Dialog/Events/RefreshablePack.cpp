/*
 * Offers a pack of two goods that can be bought or exchanged for a new draw. The server's pack
 * record drives everything: opening, refreshing and buying each return one, and refreshInfo()
 * turns it into the two pictures and the number of free refreshes left. That number, freeLeft_,
 * then decides whether the next refresh is free or paid.
 */
#include "Model/ConfigData.h"
#include "Model/EventOffers.h"
#include "Model/User.h"
#include "UI/Common/Widgets.h"
#include "UI/Dialog/Events/EventDialog.h"
#include "UI/Dialog/Events/EventWidgets.h"

namespace game {
namespace {

constexpr Int kFirstRune = 1000;
constexpr double kRuneScale = 0.7;

constexpr GemStep kPaidRefresh{.ask = GemStep::Ask::UntilConfirmed,
                               .title = "Aktualisierung bestätigen",
                               .question = "Aktualisierung kostet {} Edelsteine, fortfahren?",
                               .deduct = GemStep::Deduct::OnSending,
                               .receipt = "Edelstein - {}"};
constexpr GemStep kPurchase{
    .ask = GemStep::Ask::UntilConfirmed, .question = "Kostet {} Edelsteine, fortfahren?", .receipt = "Edelsteine - {}"};

/// One pack of two goods, which the server draws anew on request and after each purchase.
class Activity46 : public EventDialog {
public:
    using EventDialog::EventDialog;
    void onShow() override;

private:
    void wire() override;
    void refreshGift();
    void buyGift();
    void refreshInfo(const Value& pack);
    void drawGood(Int slot, const ItemStack& good) const;

    Int freeLeft_ = 0;
};

void Activity46::wire() {
    onTapWithState("btn_refresh", [this] { refreshGift(); });
    onTapWithState("btn_buy", [this] { buyGift(); });
}

void Activity46::onShow() {
    showListedTime();
    askState("getAct46Info", [this](const Payload& reply) { refreshInfo(reply.at(2)); });
}

void Activity46::refreshGift() {
    const auto draw = [this](const Payload& reply) { refreshInfo(reply.at(2)); };
    // Free and paid refreshes send the same command and share one handler; only the way through
    // payGems() differs.
    if (freeLeft_ > 0) return request("getAct46Refresh", draw);
    payGems(kPaidRefresh, {.cost = kWonderRefreshPrice, .command = "getAct46Refresh", .onPaid = draw});
}

void Activity46::buyGift() {
    const auto onPaid = [this](const Payload& reply) {
        grant(reply.at(3));
        refreshInfo(reply.at(2));
    };
    payGems(kPurchase, {.cost = kWonderPackPrice, .command = "getAct46Reward", .onPaid = onPaid});
}

void Activity46::refreshInfo(const Value& pack) {
    const Int allowance = freeWonderRefreshes(user().vip);
    // The record counts the refreshes already used. An allowance of 3 with 5 used gives 0 and not
    // -2, so the label never shows a negative number.
    freeLeft_ = std::max(allowance - pack["v5"].whole(), Int{0});
    ui.label("lbl_time_free").setText(fmt::format("Freie Aktualisierung: {}/{}", freeLeft_, allowance));
    // Item numbers come first in the record and amounts after them, so the first good pairs v1
    // with v3 and the second v2 with v4.
    drawGood(1, {pack["v1"].whole(), pack["v3"].whole()});
    drawGood(2, {pack["v2"].whole(), pack["v4"].whole()});
}

void Activity46::drawGood(Int slot, const ItemStack& good) const {
    // Item numbers from 1000 upward are runes, which have their own pictures: job 2 and grade 3
    // give res/skill/1203.png.
    const bool rune = good.itemid >= kFirstRune;
    Image& icon = ui.image(numbered("img_icon", slot));
    UICommon::loadExternalTexture(
        icon, rune ? fmt::format("res/skill/1{}0{}.png", runeJob(good.itemid), runeGrade(good.itemid))
                   : fmt::format("res/item/{}.png", good.itemid));
    // Set in both cases because the same icon is reused; an ordinary item drawn after a rune would
    // otherwise stay at 0.7.
    icon.setScale(rune ? kRuneScale : 1);
    ui.label(numbered("lbl_name", slot)).setText(rewardCaption(tables(), good));
}

}  // namespace

void listRefreshablePack(Catalog& catalog) {
    addEvent<Activity46>(catalog, "Activity46");
}

}  // namespace game
