/*
 * Ranks the club's members by the damage in tempscore and shows each one's share of the monster's
 * hit points. onShow sorts the list, and setRankList fills the rows and copies the player's own
 * place and damage to the labels outside the list.
 */
#include "UI/Dialog/Club/ClubBoss.h"

#include <algorithm>

#include "Model/ClubRules.h"
#include "Model/ClubState.h"
#include "Model/User.h"
#include "UI/Club/ClubLooks.h"
#include "UI/Common/PaddedList.h"

namespace game {

void ClubBoss::create() {
    load("res/ui/club-boss.json");
    closeOnTap({"btn_close", "btn_close2"});
}

// Takes the list by value, so sorting leaves the caller's order alone. Members with equal damage
// keep the order in which they came.
void ClubBoss::onShow(std::vector<ClubMemberRecord> members) {
    const auto& club = get<ClubState>().sysclub;
    if (!club || club->bosshp == 0) return;
    std::ranges::stable_sort(members, std::greater{}, &ClubMemberRecord::tempscore);
    setRankList(members, club->bosshp);
}

void ClubBoss::setRankList(const std::vector<ClubMemberRecord>& members, Int bosshp) const {
    // A place without a member arrives as null and keeps only its number.
    const auto fill = [&](const View& row, Int place, const ClubMemberRecord* member) {
        row.label("lbl_rank").setText(std::to_string(place));
        if (!member) return setAllVisible(row, {"lbl_lv", "lbl_score", "lbl_name", "lbl_per"}, false);
        row.label("lbl_lv").setText(numbered("Lv.", member->ulv));
        row.label("lbl_score").setText(std::to_string(member->tempscore));
        row.label("lbl_name").setText(member->uname);
        row.label("lbl_per").setText(fmt::format("{}%", percentOf(member->tempscore, bosshp)));
        if (member->uid != user().uid) return;
        ui.label("lbl_myrank").setText(numbered("Mein Rang: ", place));
        ui.label("lbl_score").setText(numbered("Mein Schaden: ", member->tempscore));
    };
    fillPaddedList(ui.list("item_list"), "res/ui/club-boss-item.json", members, fill);
}

}  // namespace game
