/*
 * Lists members with their donations and repeats the player's own place and sum in the labels
 * outside the list. It does not sort: the places follow the order of the records passed to onShow.
 */
#include "UI/Dialog/Club/ClubDonateRank.h"

#include "Model/User.h"
#include "UI/Club/ClubLooks.h"
#include "UI/Common/PaddedList.h"

namespace game {

void ClubDonateRank::create() {
    load("res/ui/Club_donateRank.json");
    closeOnTap({"btn_close", "btn_close2"});
}

void ClubDonateRank::onShow(const std::vector<ClubMemberRecord>& members) {
    fillPaddedList(ui.list("item_list"), "res/ui/Club_donateRank_item.json", members,
                   std::bind_front(&ClubDonateRank::setItemInfo, this));
}

// Bound to the dialog because the player's own row also writes to labels outside that row.
void ClubDonateRank::setItemInfo(const View& row, Int place, const ClubMemberRecord* member) const {
    row.label("lbl_rank").setText(std::to_string(place));
    // Comes before the null check, so a podium place is marked even when no member holds it. Only
    // its number then stays visible.
    markPodium(row, {"lbl_rank", "lbl_post", "lbl_donate", "lbl_name"}, place, clubColor::kAmber);
    if (!member) return setAllVisible(row, {"lbl_post", "lbl_donate", "lbl_name"}, false);
    row.label("lbl_post").setText(std::string(roleName(member->state)));
    row.label("lbl_donate").setText(std::to_string(member->clbmoney));
    row.label("lbl_name").setText(fmt::format("Lv.{} {}", member->ulv, member->uname));
    if (member->uid != user().uid) return;
    ui.label("lbl_myrank").setText(numbered("Mein Rang: ", place));
    ui.label("lbl_Give").setText(numbered("Spende: ", member->clbmoney));
}

}  // namespace game
