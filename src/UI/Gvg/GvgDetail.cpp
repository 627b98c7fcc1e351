/*
 * Draws the roster of the player's battle team and lets its leader throw members out for gems. The
 * team comes from GvgUI when that holds one, otherwise from the server, and both ways end in
 * setTeam, which stores it in team_ and redraws the widgets. Rows and the paid command read team_,
 * so it has to be stored before the list is filled.
 */
#include "UI/Gvg/GvgDetail.h"

#include "Model/Portraits.h"
#include "Model/Skills.h"
#include "Model/User.h"
#include "UI/Common/PaidCommand.h"
#include "UI/Common/Widgets.h"
#include "UI/Dialog/Competition/PvpDetail.h"
#include "UI/GameUI.h"
#include "UI/Gvg/GvgUI.h"

namespace game {
namespace {

constexpr Int kSkillIcons = 4;

void showSkills(const View& row, std::vector<Int> skills) {
    // Brings the list to exactly four entries: missing skills become 0, which hides their icon,
    // and surplus ones are dropped.
    skills.resize(kSkillIcons);
    for (Int slot = 1; slot <= kSkillIcons; ++slot) {
        const Int sid = skills[slot - 1];
        Image& icon = row.image(numbered("img_skill", slot));
        icon.setVisible(sid != 0);
        if (sid != 0) UICommon::loadExternalTexture(icon, skillIcon(sid));
    }
}

}  // namespace

void GvgDetail::create() {
    load("res/ui/gvg-detail.json");
    ui.label("lbl_name").setText(fmt::format("{}s Team", user().uname));
    onTap("btn_fresh", [this] { getGvgInfo(); });
}

void GvgDetail::onShow() {
    get<GameUI>().setMainHeaderVisible(true);
    setTeam(get<GvgUI>().myTeam());
    if (!team_) getGvgInfo();
}

void GvgDetail::getGvgInfo() {
    sendCommand("getMygvg", [this](const Payload& reply) {
        const GvgState state{reply.at(1).whole()};
        // During a fight field 2 is a message, not a team, so the roster on screen stays as it
        // was.
        if (state == GvgState::Fighting) return toast(reply.at(2).text());
        setTeam(hasTeam(state) ? std::optional(GvgTeam::from(reply.at(2), reply.at(3))) : std::nullopt);
    });
}

void GvgDetail::setTeam(std::optional<GvgTeam> team) {
    team_ = std::move(team);
    ui["Panel_leader"].setVisible(isLeader());
    ui["Panel_player"].setVisible(team_ && !isLeader());
    // Without a team an empty stand-by is drawn, so the label and list are still rewritten and no
    // old members remain.
    const GvgTeam shown = team_.value_or(GvgTeam{});
    ui.label("lbl_strength").setText(fmt::format("Gesamtkraft: {}({}/10)", shown.power(), shown.members.size()));
    fillList(ui.list("ListPlayer"), "res/ui/gvg-item.json", shown.members,
             [this](const View& row, const PlayerBrief& member) { setItemInfo(row, member); });
}

void GvgDetail::setItemInfo(const View& row, const PlayerBrief& member) {
    row.label("lbl_name").setText(member.uname);
    row.label("lbl_rank").setText(numbered("Power: ", member.zhanli));
    UICommon::loadExternalTexture(row.image("header_img"), getUserHeadImg(member.ujob, member.sex));
    showSkills(row, splitWholes(member.skill));
    const bool leads = member.uid == team_->leader;
    row["img_leader"].setVisible(leads);
    row["btn_out"].setVisible(!leads && isLeader());
    // The uid is copied because member belongs to setTeam's local team, which is gone by the time
    // of a tap.
    onTap(row["header_img"], [this, uid = member.uid] { showDialog<PvpDetail>(uid); });
    onTap(row["btn_out"], [this, uid = member.uid] { replaceMember(uid); });
}

void GvgDetail::replaceMember(Int uid) {
    if (!team_) return;
    // The price depends on the replacements made so far; question and command get the same figure.
    const Int price = replacementPrice(team_->replaced);
    const auto question = fmt::format("{} Edelsteine ausgeben, um Mitglieder auszuschließen, fortfahren?", price);
    confirmAndSend(*this, "Mitglieder tauschen", question, {"delGvg", {uid}, price}, [this](const Payload& reply) {
        const GvgTeam team = GvgTeam::from(reply.at(2), reply.at(3));
        // A reply with a team redraws everything. One without it only updates the replacement
        // count, on which the next price rests.
        if (reply.at(2).present()) return setTeam(team);
        if (team_) team_->replaced = team.replaced;
    });
}

bool GvgDetail::isLeader() const {
    return team_ && team_->leader == user().uid;
}

}  // namespace game
