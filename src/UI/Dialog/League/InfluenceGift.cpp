/*
 * Shows a league's two officers, its gold and its bonus rate, and lets the player collect the
 * bonus. onShow notes whether the league has a state, and collect tests that note later, since the
 * league itself is not kept. The amounts on the labels come from the rate, while those added to
 * the bag come from the reply.
 */
#include "UI/Dialog/League/InfluenceGift.h"

#include "Model/Ids.h"
#include "UI/Bag/BagUI.h"
#include "UI/Common/PlayerRow.h"
#include "UI/GameUI.h"

namespace game {
namespace {

/// Empty for a guild that does not lead.
std::string extraBonusText(const GroupInfo& league, Int cid) {
    const BonusRate& rate = league.rate();
    // The leader is tested first, so a guild that holds both offices gets the leader's line alone.
    // That line multiplies the rate by kLeadingGuildExtra; the deputy's guild gets the plain rate.
    if (league.leader.leadsGuild(cid)) {
        return fmt::format("Extra Bonus für die führende Gilde: Gold*{}, Essenz*{}", kLeadingGuildExtra * rate.addcoin,
                           kLeadingGuildExtra * rate.adds);
    }
    if (!league.deputy.leadsGuild(cid)) return {};
    return fmt::format("Extra Bonus für die Gilde des stellvertretenden Anführers: Gold * {}, Essenz * {}",
                       rate.addcoin, rate.adds);
}

}  // namespace

void InfluenceGift::create() {
    load("res/ui/Influence_gift.json");
    closeOnTap({"btn_close"});
    onTap("btn_gift", [this] { collect(); });
}

void InfluenceGift::onShow(const GroupInfo& league, const GroupMember& me) {
    hasRate_ = league.state.has_value();
    const BonusRate& rate = league.rate();
    ui.label("lb_grp").setText(leagueName(league.gid));
    showLeagueEmblem(ui.image("img_grp"), league.gid);
    ui.label("lb_unamea").setText("Anführer:" + league.leader.uname);
    ui.label("lb_cnamea").setText(fmt::format("[{}]", league.leader.cname));
    ui.label("lb_unameb").setText("Stellvertretender Anführer: " + league.deputy.uname);
    ui.label("lb_cnameb").setText(fmt::format("[{}]", league.deputy.cname));
    ui.label("lb_state").setText(fmt::format("Bonus Rate: {}", rate.name));
    ui.label("lb_mapCount").setText(numbered("Gebiete: ", league.maps));
    ui.label("lb_gold").setText(numbered("Liga gefunden: ", league.gold));
    ui.label("lb_gift").setText(fmt::format("Bonus: Gold*{}, Essenz*{}", rate.addcoin, rate.adds));
    const std::string extra = extraBonusText(league, me.cid);
    // Set and shown or hidden at each showing, so that no line from an earlier one remains.
    ui.label("lb_otherGift").setText(extra).setVisible(!extra.empty());
}

void InfluenceGift::collect() const {
    // Without a state no command is sent and the player just sees the toast.
    if (!hasRate_) return toast("Die Wirtschaft ist schlecht. Kein Anspruch auf einen Bonus");
    sendCommand("getGroupCoin", onSuccess([this](const Payload& reply) {
                    get<GameUI>().loadUinfo();
                    get<BagUI>().addItemArr({{kItemGold, reply.at(2).whole()}, {kItemEssence, reply.at(3).whole()}});
                }));
}

}  // namespace game
