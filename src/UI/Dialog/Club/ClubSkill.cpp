/*
 * Lists the member's skill lines, one row for each entry of cskill, which pairs a line with the
 * skill id reached in it. The button of a row opens ClubSkillYesNo, which runs onShow() again
 * after the server has answered.
 */
#include "UI/Dialog/Club/ClubSkill.h"

#include "Model/ClubRules.h"
#include "Model/ClubState.h"
#include "Model/ConfigData.h"
#include "UI/Club/ClubLooks.h"
#include "UI/Common/RefillList.h"
#include "UI/Dialog/Club/ClubSkillYesNo.h"
#include "UI/HelpText.h"

namespace game {
namespace {

constexpr Int kLineEffectiveNextDay = 8;

}  // namespace

void ClubSkill::create() {
    load("res/ui/Club_skill.json");
    closeOnTap({"btn_close", "btn_close1"});
    get<HelpText>().openOnTap(ui["btn_help"], "helpClubSkill");
}

void ClubSkill::onShow() {
    const auto& member = get<ClubState>().myclub;
    if (!member) return;
    refillList(ui.list("list_skill"), "res/ui/Club_skill_item.json", member->cskill,
               [this](const View& row, const auto& line) { setItemInfo(row, line.first, line.second); });
}

void ClubSkill::setItemInfo(const View& row, Int line, Int sid) const {
    const bool learned = clubSkillLevel(sid) > 0;
    const bool atTop = clubSkillLevel(sid) >= kMaxClubSkillLevel;
    // An unlearned line has no level to describe, so its row shows the one nextClubSkill() gives.
    // A learned line shows the level reached, not the upgrade.
    const ClubSkillRow& skill = tables().cfg_club_skill.orBlank(learned ? sid : nextClubSkill(line, sid));
    const bool delayed = !learned && line == kLineEffectiveNextDay;
    row.image("img_icon").setImage(fmt::format("res/ui/club/skill_{}.png", line));
    row.label("lbl_action").setText(delayed ? skill.sname + " (Nächst. Tag Effektiv)" : skill.sname);
    row.label("lbl_actioninfo").setText(skill.sinfo).setColor(clubColor::kBlue);

    Button& button = row.button("btn_up");
    button.setImage(learned ? "res/ui/button/btn_151.png" : "res/ui/button/btn_186.png");
    button.setTitle(atTop ? "Maximales Level" : learned ? "Upgrade" : "Lernen");
    // At the top level the button stays in place as a caption, and a tap does nothing.
    onTap(button, [this, line, sid, atTop] {
        if (!atTop) showDialog<ClubSkillYesNo>(line, sid);
    });
}

}  // namespace game
