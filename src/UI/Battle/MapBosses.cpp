/*
 * Decides what a tap on a guardian leads to: a ticket offer when no challenge is left, a sweep on
 * the server, or a fight queued in BattleUI. A used ticket adds a challenge and goes through the
 * same decision again. A sweep's reply is credited through FightRewards, then shown as a report,
 * while a purchase takes the new player info from its reply.
 */
#include "UI/Battle/MapBosses.h"

#include "Model/BattlePrices.h"
#include "Model/ConfigData.h"
#include "Model/RewardReport.h"
#include "Model/User.h"
#include "UI/AlertManager.h"
#include "UI/Bag/BagUI.h"
#include "UI/Battle/Allowance.h"
#include "UI/Battle/BattleUI.h"
#include "UI/Battle/FightRewards.h"
#include "UI/Battle/Map.h"
#include "UI/GameUI.h"

namespace game {

bool MapBosses::canSweep(Int mapid) const {
    // The newest map is excluded: with a umid of 5, a VIP can sweep maps 1 to 4.
    return user().vip > 0 && mapid < user().umid;
}

void MapBosses::challenge(Int mapid) const {
    if (user().pvb <= 0) return offerTicket(mapid);
    if (!canSweep(mapid)) return switchTo<BattleUI>().addPkBoss(mapid);
    sendCommand("pvbQuick", onSuccess([this](const Payload& reply) { finishSweep(FightRecord::from(reply.at(2))); }),
                {mapid});
}

void MapBosses::offerTicket(Int mapid) const {
    const Int tickets = user().getItemCount(kItemBossTicket);
    if (tickets <= 0) return inform("Hinweis", "Boss Herausforderungen aufgebraucht!");
    get<AlertManager>().yesno(
        "Hinweis", fmt::format("Du hast {} Boss Ticket(s) übrig. Willst Du einen neuen jetzt benutzen?", tickets),
        {[this, mapid] { useTicket(mapid); }, " Verwend. "});
}

void MapBosses::useTicket(Int mapid) const {
    const auto onUsed = [this, mapid](const Payload&) {
        // Must come before challenge(), which would still find no challenge left and offer another
        // ticket.
        changeChallenges(1);
        toast("Verwendet");
        get<BagUI>().reduceItem(kItemBossTicket, 1);
        get<BagUI>().setNeedRefresh();
        challenge(mapid);
    };
    sendCommand("useItem", onSuccess(onUsed), {kItemBossTicket});
}

void MapBosses::finishSweep(const FightRecord& record) const {
    const Spoils& spoils = record.log.spoils;
    get<FightRewards>().credit(spoils);
    get<FightRewards>().creditChest(record.chest);
    // Lowers the local count and redraws it at once, without waiting for a reload of the player
    // info.
    changeChallenges(-1);

    RewardReport report(tables());
    report.add("Gewonnen!")
        .add(fmt::format("Erf+{},", spoils.exp), UICommon::Purple)
        .add(fmt::format("Gold+{},", spoils.gold), kGoldOnDark)
        .addUnlessZero("Essenz+{}\n", spoils.essence, kEssenceOnDark)
        .addUnlessZero("Edelstein+{}\n", spoils.gems, kEssenceOnDark)
        .addUnlessZero("Medaillen Exp{}\n", spoils.seniorExp, kEssenceOnDark)
        .addDrops(spoils.drops)
        .addItems(spoils.items)
        .addChest(record.chest);
    inform("Boss Sweep", report.runs());
}

void MapBosses::changeChallenges(Int by) const {
    user().pvb += by;
    get<Map>().showChallengesLeft();
}

void MapBosses::offerChallenge() const {
    const Int bought = user().pvbbuy;
    // Names the purchase about to be made: after two bought challenges the text says 3 and the
    // price is that for 2 already bought.
    const Message question =
        fmt::format("{} Zeit, um eine Boss-Herausforderung zu kaufen kostet {} Edelsteine. Bist du sicher?", bought + 1,
                    bossChallengePrice(bought));
    const Int left = tables().cfg_vip.orBlank(user().vip).buypvb - bought;
    confirm("Herausforderungen kaufen", withAllowance(question.runs, user().vip, left), [this] {
        sendCommand("buyPvb", onSuccess([this](const Payload& reply) {
                        // The count is taken from the reply, so it must be loaded before the label
                        // is redrawn.
                        get<GameUI>().onLoadUinfo(reply.at(2));
                        get<Map>().showChallengesLeft();
                    }));
    });
}

}  // namespace game
