/*
 * Sells draws of one or ten runes and plays out the result. refreshBuy shows the start view and
 * fetches the draw counters, where 0 stands for the cheap first draw; buy asks, sends the request
 * and hands the reply to onDrawn. That books the price and the runes before it switches the view
 * and deals the cards. The animations run on their own afterwards, and hideBonus cancels the one
 * of the bonus panel.
 */
#include "UI/Dialog/Runes/RuneDraw.h"

#include "Model/ConfigData.h"
#include "Model/Runes.h"
#include "Model/Skills.h"
#include "Model/User.h"
#include "UI/Bag/BagUI.h"
#include "UI/Common/Animations.h"
#include "UI/Common/Slots.h"
#include "UI/Common/Widgets.h"
#include "UI/Dialog/Runes/RuneExchange.h"
#include "UI/Dialog/Runes/RuneLooks.h"
#include "UI/GameUI.h"

namespace game {
namespace {

// Dealt runes from this grade upwards get a glow once they are revealed.
constexpr Int kFirstGlowingGrade = 4;
constexpr Vec2 kDealtFrom{0, 200};  ///< From the panel's centre.
constexpr double kDealInterval = 0.1;
constexpr double kTurnSeconds = 0.5;
constexpr double kFlightSeconds = 0.3;
constexpr Int kRunesPerRow = 5;
constexpr Vec2 kFirstPlace{50, 80};
constexpr Vec2 kPlaceStep{90, 100};
constexpr double kZoomForOne = 2;
constexpr double kZoomForTen = 1.15;
constexpr double kBonusDelay = 2;
constexpr double kBonusStay = 2;

}  // namespace

void RuneDraw::create(const View& panel) {
    ui_ = panel;
    buyOne_ = buyTen_ = 0;
    for (Int grade = 1; grade <= kTopGrade; ++grade) {
        UICommon::loadExternalTexture(ui_.image(numbered("img_show_", grade)), runePicture(user().ujob, grade));
    }
    onTap(ui_["btn_one"], [this] { buy(Draw::One); });
    onTap(ui_["btn_ten"], [this] { buy(Draw::Ten); });
    // Reads againType_ at the tap, so the button repeats whichever draw was booked last.
    onTap(ui_["btn_again"], [this] { buy(againType_); });
    onTap(ui_["btn_return"], [this] { refreshBuy(); });
    onTap(ui_["pnl_best"], [this] { hideBonus(); });
    spinHalo(ui_["img_sun"]);
}

void RuneDraw::refreshBuy() {
    showView(false);
    sendCommand("getFuwenInfo", onSuccess([this](const Payload& reply) {
                    buyOne_ = reply.at(2).whole();
                    buyTen_ = reply.at(3).whole();
                    // The same reply carries the number of rune pieces, which the exchange tab
                    // shows.
                    get<RuneExchange>().setPieces(reply.at(4).whole());
                    showPrices();
                }));
}

void RuneDraw::showPrices() const {
    ui_.label("lb_one").setText(buyOne_ > 0 ? "" : "Es ist frei.");
    ui_.label("lbm_ug1").setText(std::to_string(singleDrawPrice(buyOne_)));
    ui_.label("lb_ten").setText(buyTen_ > 0 ? "" : "Erste Ziehung(40% Rabatt): \n     1500 Edelsteine");
    ui_.label("lbm_ug2").setText(std::to_string(tenDrawPrice(buyTen_)));
}

// Also clears the dealt cards and the bonus, so nothing of an earlier draw stays on the new view.
// It must therefore run before new cards are dealt.
void RuneDraw::showView(bool result) const {
    ui_["img_buy_0"].setVisible(!result);
    ui_["img_buy_1"].setVisible(result);
    ui_["pnl_rune"].removeChildren();
    hideBonus();
}

std::string RuneDraw::question(Draw draw) const {
    if (draw == Draw::One) return buyOne_ > 0 ? "Es kostet 280 Edelsteine." : "Es ist frei.";
    return buyTen_ > 0 ? "Es kostet 2500 Edelsteine." : "Erster Kauf (40% Rabatt): 1500 Edelsteine";
}

void RuneDraw::buy(Draw draw) {
    confirm("Unentschieden", question(draw), [this, draw] {
        sendCommand(draw == Draw::One ? "buyFuwenOnce" : "buyFuwenTen",
                    onSuccess([this, draw](const Payload& reply) { onDrawn(draw, reply.at(2).records<ItemStack>()); }));
    });
}

/// The price is taken from the counters as they stand now: of two draws under way, only the first is the cheap one.
void RuneDraw::onDrawn(Draw draw, const std::vector<ItemStack>& runes) {
    const bool one = draw == Draw::One;
    // The postfix increment prices the draw with the old count and raises it afterwards. With
    // buyTen_ at 0 this draw gets the first-time price and the next one the full price.
    get<GameUI>().addUserUg(-(one ? singleDrawPrice(buyOne_++) : tenDrawPrice(buyTen_++)));
    get<BagUI>().addItemArr(runes, false);

    againType_ = draw;
    showView(true);
    ui_.image("img_chou").setImage(one ? "res/ui/images/img_316.png" : "res/ui/images/img_315.png");
    ui_.button("btn_again").setTitle(one ? "Mehr" : "Kaufe mehr");
    ui_.label("lbm_ug_cost").setText(std::to_string(one ? kRuneCostOnce : kRuneCostTen));
    ui_["pnl_rune"].setScale(one ? kZoomForOne : kZoomForTen);
    // The draw is booked and the view switched by now; without runes there is no first one to read
    // below.
    if (runes.empty()) return;
    one ? showOne(runes) : showTen(runes);
}

void RuneDraw::showOne(const std::vector<ItemStack>& runes) const {
    dealRune(runes.front().itemid, kDealInterval, ui_["pnl_rune"].size().centre());
}

void RuneDraw::showTen(const std::vector<ItemStack>& runes) const {
    // The first rune of the reply is the bonus and gets its own panel; the cards start with the
    // second.
    featureBonus(runes.front().itemid);
    // The index also sets delay and place: i = 7 gives column 1 and row 1, so the card starts
    // after 0.7 seconds and lands at 50 + 90, 80 + 100, which is 140, 180.
    for (Int i = 1; i < std::ssize(runes) && i <= kRunesPerTenDraw; ++i) {
        const Int column = (i - 1) % kRunesPerRow;
        const Int row = (i - 1) / kRunesPerRow;
        dealRune(runes[i].itemid, kDealInterval * i, kFirstPlace + Vec2{kPlaceStep.x * column, kPlaceStep.y * row});
    }
}

void RuneDraw::dealRune(Int rune, double delay, Vec2 place) const {
    Node& table = ui_["pnl_rune"];
    const View card = addLayout(table, "res/ui/skill_rune.json");
    UICommon::loadExternalTexture(card.image("img_rune"), itemIcon(tables(), rune));
    card.label("lb_name").setText(tables().itemName(rune));
    // Takes the card and the rune by value, as it runs long after dealRune has returned.
    const auto reveal = [card, rune] {
        card["img_plate"].setVisible(true);
        card["lb_name"].setVisible(true);
        if (runeGrade(rune) >= kFirstGlowingGrade) UICommon::createAnimation(card.nativeUI(), kArtifactGlow);
    };
    // Both run side by side and the longer one counts: the card arrives after 0.3 seconds but
    // turns for 0.5, and its name appears after that.
    const auto flight = action::parallel({action::rotateBy(kTurnSeconds, 360), action::moveTo(kFlightSeconds, place)});
    card.nativeUI().setPosition(table.size().centre() + kDealtFrom);
    card.nativeUI().run(action::sequence({action::delay(delay), flight, action::call(reveal)}));
}

void RuneDraw::featureBonus(Int rune) const {
    UICommon::loadExternalTexture(ui_.image("img_best"), itemIcon(tables(), rune));
    ui_.label("lb_best").setText(tables().itemName(rune));
    const auto show = action::call([this] { ui_["pnl_best"].setVisible(true); });
    const auto hide = action::call([this] { hideBonus(); });
    // The panel opens 2 seconds after the draw, when a tenth card has landed at 1 + 0.5 seconds,
    // and closes at 4 unless a tap does so sooner.
    ui_["pnl_best"].run(action::sequence({action::delay(kBonusDelay), show, action::delay(kBonusStay), hide}));
}

void RuneDraw::hideBonus() const {
    // Stopping the actions matters as much as hiding: a showing still waiting for its delay would
    // otherwise open the panel later.
    ui_["pnl_best"].setVisible(false).stopActions();
}

}  // namespace game
