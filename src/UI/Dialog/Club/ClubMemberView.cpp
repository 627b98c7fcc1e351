/*
 * Shows one member list in two ways: by role with the last login, or by row as a line-up. onShow
 * stores the list and the type, and refreshUI then sorts and redraws from them. Both views share
 * the row layout and its labels, while the type decides the sort key, the headings and what a tap
 * opens. A line-up move changes members_ only once the server has accepted it.
 */
#include "UI/Dialog/Club/ClubMemberView.h"

#include <algorithm>

#include "Model/ClubRules.h"
#include "Model/ClubState.h"
#include "Model/Portraits.h"
#include "Model/User.h"
#include "UI/Club/ClubActions.h"
#include "UI/Club/ClubLooks.h"
#include "UI/Club/ClubMember.h"
#include "UI/Common/PaddedList.h"
#include "UI/Dialog/Club/ClubMemberViewDetail.h"
#include "UI/Dialog/Competition/PvpDetail.h"

namespace game {

/// A line-up button names the member's row, and a tap on it moves the member to the other.
struct LineUpMove {
    const char* button;
    Int toRow;
    const char* doneText;
};

namespace {

// The first button shows for a member who is not in the back row and sends them there; the second
// does the reverse.
constexpr LineUpMove kMoves[] = {{"btn_pos1", kBackRow, "Du hast  {} an die hintere Reihe gesetzt."},
                                 {"btn_pos2", kFrontRow, "Du hast  {} an die vordere Reihe gesetzt."}};

constexpr ClubAction kLeave{.command = "exitClub",
                            .title = "Beenden",
                            .question =
                                "Dein Contrib wird zurück gesetzt und Du kannst Dich für 24 Stunden keiner anderen "
                                "Gilde anschließen. Bist Du sicher, dass Du aufgeben willst?",
                            .doneText = "Du hast die Gilde verlassen."};

// Sort keys, highest first.

std::pair<Int, Int> byRole(const ClubMemberRecord& member) {
    // Pairs compare from left to right, so the power in zhanli only decides between members of
    // equal role.
    return {member.state, member.zhanli};
}

std::pair<Int, Int> byRow(const ClubMemberRecord& member) {
    // The front row scores 1 + 1 = 2, the back row 1 + 0 = 1, and a member without a row 0. Power
    // decides within each group.
    return {(member.pos != 0) + (member.pos == kFrontRow), member.zhanli};
}

// Exactly one button is visible. A member without a row gets btn_pos1, so their first move leads
// to the back row.
void showPosition(const View& row, Int pos) {
    row["btn_pos1"].setVisible(pos != kBackRow);
    row["btn_pos2"].setVisible(pos == kBackRow);
}

void showWithRole(const View& row, const ClubMemberRecord& member) {
    const LastSeen seen = lastSeen(member.tsleave);
    row.label("lbl_score").setText(seen.text).setColor(seen.color);
    row.label("lbl_stat").setText(std::string(roleName(member.state)));
    if (member.state != kRoleLeader && member.state != kRoleVice) return;
    setAllColors(row, {"lbl_name", "lbl_zhanli", "lbl_lv", "lbl_stat"},
                 member.state == kRoleLeader ? clubColor::kGold : clubColor::kMagenta);
}

}  // namespace

void ClubMemberView::create() {
    load("res/ui/club-member-view.json");
    // Calls this class's own close, so that the club screen is redrawn too.
    onTap("btn_close", [this] { close(); });
    onTap("btn_leave", [this] { leaveClub(); });
    onTap("btn_manage", [this] { showDialog("ClubManage"); });
    // The by-value parameter copies members_ first, so onShow can move the list back into the
    // member it came from.
    onTap("btn_setpos", [this] { onShow(members_, Type::LineUp); });
}

void ClubMemberView::onShow(std::vector<ClubMemberRecord> members, Type type) {
    members_ = std::move(members);
    type_ = type;
    const bool lineUp = type == Type::LineUp;
    ui["btn_setpos"].setVisible(!lineUp);
    // The headings and the row labels are named differently. The heading lbl_score stands for the
    // rows' lbl_stat, with role or class, and lbl_state for the rows' lbl_score or the position
    // buttons.
    ui.label("lbl_score").setText(lineUp ? "Klasse" : "Rolle");
    ui.label("lbl_state").setText(lineUp ? "Position" : "Letzter Login");
    refreshUI();
}

void ClubMemberView::close() {
    get<ClubMember>().refreshUI();
    Dialog::close();
}

void ClubMemberView::refreshUI() {
    const auto& club = get<ClubState>().sysclub;
    if (!club) return;
    ui.label("lbl_lv").setText(numbered("Gildenlevel: ", club->clv));
    ui.label("lbl_count").setText(fmt::format("Mitglieder: {}/{}", club->count, club->maxcount));
    setMembers();
}

void ClubMemberView::setMembers() {
    std::ranges::stable_sort(members_, std::greater{}, type_ == Type::LineUp ? byRow : byRole);
    fillPaddedList(ui.list("item_list"), "res/ui/club-member-view-item.json", members_,
                   [this](const View& row, Int, const ClubMemberRecord* member) { setItemInfo(row, member); });
}

void ClubMemberView::setItemInfo(const View& row, const ClubMemberRecord* member) {
    if (!member) return setAllVisible(row, {"lbl_name", "lbl_zhanli", "lbl_lv", "lbl_score", "lbl_stat"}, false);
    row.label("lbl_name").setText(member->uname);
    row.label("lbl_zhanli").setText(std::to_string(member->zhanli));
    row.label("lbl_lv").setText(numbered("Lv. ", member->ulv));
    // Leaves early, so that a row gets the tap handler of one view only.
    if (type_ == Type::LineUp) return showInLineUp(row, *member);
    showWithRole(row, *member);
    // Copies the record, since members_ may be sorted anew or cleared before the tap.
    onTap(row.nativeUI(), [this, member = *member] { showDialog<ClubMemberViewDetail>(member); });
}

void ClubMemberView::showInLineUp(const View& row, const ClubMemberRecord& member) {
    row["lbl_score"].setVisible(false);
    row.label("lbl_stat").setText(getJobName(member.ujob));
    showPosition(row, member.pos);
    onTap(row.nativeUI(), [this, uid = member.uid] { showDialog<PvpDetail>(uid); });
    for (const LineUpMove& each : kMoves)
        onTap(row[each.button], [this, row, member, &each] { move(row, member, each); });
}

void ClubMemberView::move(const View& row, const ClubMemberRecord& member, const LineUpMove& move) {
    // Looks the member up by uid when the reply arrives, as the list may have been replaced,
    // sorted or cleared by then. The row is checked too and only swaps its buttons; the list is
    // not sorted again until the next refresh.
    const auto moved = [this, row, uid = member.uid, pos = move.toRow](const Payload&) {
        const auto listed = std::ranges::find(members_, uid, &ClubMemberRecord::uid);
        if (listed != members_.end()) listed->pos = pos;
        if (row) showPosition(row, pos);
    };
    // The pattern comes from the table at run time, so fmt needs the runtime wrapper in place of
    // its compile-time check.
    const std::string doneText = fmt::format(fmt::runtime(move.doneText), member.uname);
    get<ClubActions>().perform({.command = "setMemberPos", .gate = kLeaderOnly, .doneText = doneText},
                               {{member.uid, get<ClubState>().clubId(), move.toRow}, moved});
}

void ClubMemberView::leaveClub() {
    // Runs only after the reply, and closes the dialog before the player is moved out of the club.
    const auto left = [this](const Payload&) {
        close();
        get<ClubActions>().moveOut();
    };
    get<ClubActions>().perform(kLeave, {{user().zhanli, get<ClubState>().clubId()}, left});
}

}  // namespace game
