/*
 * Fetches the ranking of clubs and shows it as a list. fetchAndShow opens the dialog only after a
 * successful reply, and onShow fills the rows in the order received.
 */
#include "UI/Dialog/Club/ClubRank.h"

#include "UI/Club/ClubLooks.h"
#include "UI/Common/PaddedList.h"
#include "UI/Common/PlayerRow.h"

namespace game {
namespace {

// Needs nothing from the dialog, so it is a free function. The podium colours come last and only
// reach places that a club holds.
void setItemInfo(const View& row, Int place, const ClubBrief* club) {
    row.label("lbl_rank").setText(std::to_string(place));
    if (!club) return setAllVisible(row, {"img_grp", "lbl_lv", "lbl_leader", "lbl_name"}, false);
    row.label("lbl_lv").setText(std::to_string(club->clv));
    row.label("lbl_leader").setText(club->uname);
    row.label("lbl_name").setText(club->cname);
    row.label("lbl_id").setText(std::to_string(club->cid));
    showLeagueEmblem(row.image("img_grp"), club->gid);
    markPodium(row, {"lbl_rank", "lbl_lv", "lbl_leader", "lbl_name", "lbl_id"}, place, clubColor::kGold);
}

}  // namespace

void ClubRank::create() {
    load("res/ui/club-rank.json");
    closeOnTap({"btn_close", "btn_close2"});
}

void ClubRank::fetchAndShow(Int cid) const {
    // Entry 2 of the reply holds the clubs, already in ranking order.
    const auto show = [this](const Payload& reply) { showDialog<ClubRank>(reply.at(2).records<ClubBrief>()); };
    sendCommand("getClubRank", onSuccess(show), {cid});
}

void ClubRank::onShow(const std::vector<ClubBrief>& ranking) {
    fillPaddedList(ui.list("item_list"), "res/ui/club-rank-item.json", ranking, setItemInfo);
}

}  // namespace game
