/*
 * Fetches the leagues anew on each show and lists them with the most maps first, one row per
 * league.
 */
#include "UI/Dialog/League/InfluenceOutline.h"

#include <algorithm>

#include "Model/LeagueWar.h"
#include "UI/Common/PlayerRow.h"
#include "UI/Common/Widgets.h"

namespace game {
namespace {

void showLeague(const View& row, const GroupInfo& league) {
    showLeagueEmblem(row.image("img_grp"), league.gid);
    row.label("lb_unamea").setText(league.leader.uname);
    row.label("lb_cnamea").setText(fmt::format("[{}]", league.leader.cname));
    row.label("lb_state").setText(league.rate().name);
    row.label("lb_mapCount").setText(std::to_string(league.maps));
    row.label("lb_gold").setText(std::to_string(league.gold));
}

}  // namespace

void InfluenceOutline::create() {
    load("res/ui/Influence_outline.json");
    closeOnTap({"btn_close", "btn_close_1"});
}

void InfluenceOutline::onShow() {
    sendCommand("getGroupInfo", onSuccess([this](const Payload& reply) {
                    // Without field 2 there is nothing to rank: the handler ends here and the list
                    // isn't touched.
                    if (reply.at(2).absent()) return toast("Datenfehler");
                    std::vector<GroupInfo> leagues = reply.at(2).records<GroupInfo>();
                    // Stable, so leagues with equally many maps keep the order of the reply: maps
                    // of 3, 5, 3 give the second league, then the first, then the third.
                    std::ranges::stable_sort(leagues, std::ranges::greater{}, &GroupInfo::maps);
                    fillList(ui.list("list_Influence"), "res/ui/Influence_outline_item.json", leagues, showLeague);
                }));
}

}  // namespace game
