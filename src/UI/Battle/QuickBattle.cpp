/*
 * Sells a quick battle for gems: offer() asks with price and allowance, buy() sends the request,
 * and the server decides. On success the fights go to BattleLoop and the player info is loaded
 * again. A refusal for lack of gems or battles leads to the gem shop, except at the highest VIP
 * level, where a plain notice remains.
 */
#include "UI/Battle/QuickBattle.h"

#include "Model/BattlePrices.h"
#include "Model/ConfigData.h"
#include "Model/User.h"
#include "UI/AlertManager.h"
#include "UI/Battle/Allowance.h"
#include "UI/Battle/BattleLoop.h"
#include "UI/Battle/Map.h"
#include "UI/GameUI.h"

namespace game {
namespace {

constexpr Int kUsedUp = 1;
constexpr Int kTooFewGems = 2;
constexpr Int kHighestVip = 15;
constexpr Color kVipColor{209, 201, 1};

TextRuns allowanceRuns(const char* opening, Int vip, Int battles, const char* ending) {
    return {{.text = opening, .color = UICommon::White},
            {.text = fmt::format("VIP{}", vip), .color = kVipColor},
            {.text = ", und du kannst Schnellen Kampf verwenden ", .color = UICommon::White},
            {.text = std::to_string(battles), .color = UICommon::Green},
            {.text = ending, .color = UICommon::White}};
}

}  // namespace

void QuickBattle::offer() const {
    const TextRuns question{{.text = "Schnellkampf für 2 Stunden kostet ", .color = UICommon::White},
                            {.text = std::to_string(quickBattlePrice(user().pvequick)), .color = UICommon::Purple},
                            {.text = " Edelsteine, sicher fortzufahren?\n", .color = UICommon::White}};
    // An allowance of 6 with 2 already used leaves 4.
    const Int left = tables().cfg_vip.orBlank(user().vip).quickpve - user().pvequick;
    confirm("Gold kaufen", withAllowance(question, user().vip, left, "\n"), [this] { buy(); });
}

void QuickBattle::buy() const {
    const auto onReply = [this](const Payload& reply) {
        // Success must be tested first, because index 2 of the reply holds the fight record then
        // and a reason code otherwise. Codes other than the two below have no effect here.
        if (succeeded(reply)) {
            get<BattleLoop>().readExtras(FightRecord::from(reply.at(2)));
            get<GameUI>().loadUinfo();
        } else if (reply.at(2).whole() == kUsedUp) {
            explainUsedUp();
        } else if (reply.at(2).whole() == kTooFewGems) {
            offerGemShop("Nicht ausreichend Edelsteine.", "Nicht genügend Edelsteine! Jetzt kaufen!");
        }
    };
    sendCommand("pvequick", onReply, {get<Map>().mapid});
}

void QuickBattle::explainUsedUp() const {
    const Int vip = user().vip;
    TextRuns runs = allowanceRuns("Du bist ", vip, tables().cfg_vip.orBlank(vip).quickpve, " mal.");
    runs.push_back({.text = " (konsumiert)\n", .color = UICommon::Red});
    // The highest level has no next one to advertise, so the lookup of vip + 1 must not be
    // reached. At VIP 3 the text goes on with the allowance of VIP 4.
    if (vip >= kHighestVip) return inform("Kein Schnellkampf übrig", runs);

    const TextRuns next = allowanceRuns("Nächstes Level ", vip + 1, tables().cfg_vip.orBlank(vip + 1).quickpve, " mal");
    runs.insert(runs.end(), next.begin(), next.end());
    offerGemShop("Keine weiteren Chancen", runs);
}

void QuickBattle::offerGemShop(const std::string& title, const Message& message) const {
    get<AlertManager>().yesno(title, message, {[this] { showDialog("Charge"); }, "Gebühr"});
}

}  // namespace game
