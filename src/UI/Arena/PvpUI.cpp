/*
 * Runs the arena page: the player's standing, the opponents, the cooldown and the purchase of
 * challenges. getPvp fetches the first three from the server, a timer calls tick to count the
 * cooldown down, and attack leads to a fight or to a purchase with the fight after it. The replies
 * set pkleft_, tick lowers it and attack tests it, while offer_ decides what btn_buy does at the
 * moment.
 */
#include "UI/Arena/PvpUI.h"

#include "Model/ConfigData.h"
#include "Model/Portraits.h"
#include "Model/TimeFormats.h"
#include "Model/User.h"
#include "UI/Battle/BattleUI.h"
#include "UI/Common/PlayerRow.h"
#include "UI/Common/Widgets.h"
#include "UI/Dialog/Competition/PvpRank.h"
#include "UI/GameUI.h"

namespace game {
namespace {

constexpr double kOwnTextSize = 22;
constexpr double kNameSize = 22;
constexpr double kDetailSize = 19;

/// Honor always comes with as much reputation.
std::string awardsText(const ConfigData& tables, const std::vector<ItemStack>& awards) {
    std::string text;
    for (const ItemStack& award : awards) {
        // A stack needs both an item and a count above 0: item 7 with count 0 prints nothing, with
        // count 5 its name and "*5".
        if (award.itemid <= 0 || award.count <= 0) continue;
        text += fmt::format(" {}*{}", tables.itemName(award.itemid), award.count);
        if (award.itemid == kItemHonor) text += fmt::format(" {}*{}", tables.itemName(kItemReputation), award.count);
    }
    return text;
}

}  // namespace

void PvpUI::create() {
    load("res/ui/pvp.json");
    my_.reset();
    pkleft_ = kCooldownUntilKnown;
    // Until a reply or a tick sets an offer, a tap on btn_buy does nothing.
    offer_ = Offer::None;
    onTap("btn_buy", [this] {
        if (offer_ == Offer::SkipCooldown) skipCooldown();
        // The empty optional stands for no opponent, so no fight follows this purchase.
        if (offer_ == Offer::BuyChallenge) doBuyPvp({});
    });
    onTap("btn_refresh", [this] { getPvp(); });
    onTap("btn_rank", [this] { showDialog<PvpRank>(kArenaBoard); });
    onTap("btn_shop", [this] { showDialog("HonorShop"); });
    scheduleNode(
        ui.nativeUI(), [this] { tick(); }, 1);
    getPvp();
}

// Asks only for the time left and redraws the standing from what my_ holds; the opponents are not
// fetched again.
void PvpUI::onShow() {
    sendCommand("getMyPktime", [this](const Payload& reply) {
        // A failed reply leaves the countdown and the button as they are.
        if (!succeeded(reply)) return;
        pkleft_ = reply.at(2)["pkleft"].whole();
        ui["btn_buy"].setVisible(true);
        setOffer(pkleft_ > 0 ? Offer::SkipCooldown : Offer::BuyChallenge);
    });
    showStanding("  ");
}

void PvpUI::getPvp() {
    // The reply writes into the page's widgets, so nothing is requested while the page is not
    // created.
    if (!created()) return;
    sendCommand("getpvp", onSuccess([this](const Payload& reply) {
                    user().userPvpList = reply.at(2).records<PlayerBrief>();
                    const Value& own = reply.at(3);
                    my_ = Standing{own["index"].whole(), own["awards"].records<ItemStack>()};
                    // The server's value replaces the one counted down here, which ends any drift
                    // between the two.
                    pkleft_ = own["pkleft"].whole();
                    UICommon::loadExternalTexture(ui.image("img_player"), getUserHeadImg(user().ujob, user().usex));
                    showStanding(" ");
                    fillList(ui.list("pvp_list"), "res/ui/pvp_item.json", user().userPvpList,
                             [this](const View& row, const PlayerBrief& opponent) { setItemInfo(row, opponent); });
                }));
}

void PvpUI::showStanding(std::string_view indent) const {
    // my_ is empty until getpvp has answered, so an earlier call from onShow leaves the panel
    // alone.
    if (!my_) return;
    showText(ui["pnl_info"],
             {RTE(fmt::format("{}Lv.{} {}\n", indent, user().ulv, user().uname), kOwnTextSize, UICommon::White),
              RTE(fmt::format("  Rang{}", my_->index), kOwnTextSize, UICommon::Gold),
              RTE(fmt::format(" Macht: {}\n", user().zhanli), kOwnTextSize, UICommon::White),
              RTE(" Belohnungen:" + awardsText(tables(), my_->awards), kDetailSize, UICommon::Yellow)});
}

void PvpUI::setItemInfo(const View& row, const PlayerBrief& opponent) {
    bindPlayerHead(*this, row, opponent);
    row["img_rank_back"].setVisible(false);
    showText(row["pnl_info1"],
             {RTE(taggedName(opponent) + "\n", kNameSize, UICommon::White),
              RTE(fmt::format("Rang: {}", opponent.index), kDetailSize, UICommon::Gold),
              RTE(fmt::format(" Macht: {}\n", opponent.zhanli), kDetailSize, UICommon::White1),
              RTE("Belohnung: " + awardsText(tables(), opponent.awards), kDetailSize, UICommon::Yellow)});
    // The handler keeps its own copy of the opponent, since a refresh replaces the list that the
    // reference comes from.
    onTap(row["btn_attack"], [this, opponent] { attack(opponent); });
}

void PvpUI::tick() {
    if (pkleft_ <= 0) {
        showChallengesLeft();
        return setOffer(Offer::BuyChallenge);
    }
    // Lowered before it is shown: 10 appears as 9. From 1 the label shows a cooldown of 0, and
    // only the next tick turns to the challenges left.
    --pkleft_;
    ui.label("lbl_times").setText("CD: " + timeFormat(static_cast<double>(pkleft_))).setColor(UICommon::Red);
    setOffer(Offer::SkipCooldown);
}

void PvpUI::showChallengesLeft() const {
    ui.label("lbl_times").setText(fmt::format("Übrige Herausforderungen:{}", user().pvp)).setColor(UICommon::White);
}

void PvpUI::setOffer(Offer offer) {
    // The action and the title change together, so that the button does what it says.
    offer_ = offer;
    ui.button("btn_buy").setTitle(offer == Offer::SkipCooldown ? "CD überspringen" : "Hol mehr");
}

void PvpUI::skipCooldown() {
    confirm("CD überspringen", "50 Edelsteine ausgeben um CD zu überspringen?", [this] {
        sendCommand("cleanMyPktime", onSuccess([this](const Payload&) { pkleft_ = 0; }));
        // The button changes at once, but pkleft_ becomes 0 only when the server agrees. If it
        // does not, the next tick still finds time left and puts SkipCooldown back.
        setOffer(Offer::BuyChallenge);
    });
}

void PvpUI::attack(const PlayerBrief& opponent) {
    // The cooldown is tested first: while it lasts, a tap starts neither a fight nor a purchase,
    // even with challenges left.
    if (pkleft_ > 0) return toast("Herausforderung CD");
    if (user().pvp > 0) return startFight(opponent);
    // With no challenge left, the opponent goes along, so that the fight starts as soon as the
    // purchase succeeds.
    doBuyPvp(opponent);
}

void PvpUI::doBuyPvp(const std::optional<PlayerBrief>& opponent) {
    confirm("Herausforderungen kaufen", "Investiere 50 Edelsteine für eine weitere Chance.", [this, opponent] {
        sendCommand("buyPvp", onSuccess([this, opponent](const Payload& reply) {
                        // Takes in the reply's player data before the label is written, because
                        // showChallengesLeft prints the count held in user().
                        get<GameUI>().onLoadUinfo(reply.at(2));
                        showChallengesLeft();
                        if (opponent) startFight(*opponent);
                    }));
    });
}

void PvpUI::startFight(const PlayerBrief& opponent) const {
    switchTo<BattleUI>().addPvpBattle(opponent);
}

}  // namespace game
