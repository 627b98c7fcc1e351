/*
 * Lets the player tick the skills for one skill set and sends the choice on through SkillUI.
 * onShow() fixes the set and refills the list, showRow() registers a usable skill's checkbox with
 * the tick group, and save() hands over what is ticked there.
 */
#include "UI/Dialog/Skills/SkillSelect.h"

#include <algorithm>

#include "Model/ConfigData.h"
#include "Model/User.h"
#include "UI/Common/SkillRows.h"
#include "UI/Common/Widgets.h"

namespace game {
namespace {

// The keys must match the numeric values of SkillSetType, which onShow() casts to look up the
// title.
constexpr FixedTable<std::string_view, 4> kSetNames{
    {{1, "PvE-Skills"}, {2, "PvP-Skills"}, {3, "Team-Skills"}, {4, "Boss-Skills"}}};

}  // namespace

void SkillSelect::create() {
    load("res/ui/skill_select.json");
    onTap(ui.nativeUI(), [this] { close(); });
    closeOnTap({"btn_return"});
    onTap("btn_save", [this] { save(); });
}

void SkillSelect::onShow(SkillSetType type) {
    type_ = type;
    ui.label("lbl_title").setText(fmt::format("Wechsel {}", kSetNames[static_cast<Int>(type)]));
    ui.label("lbl_tips").setText(get<SkillUI>().slotCountText());
    ticks_.reset(get<SkillUI>().getSkillNum());
    // Works on a copy, so the user's own skills stay untouched. Ids without a config row are
    // dropped here because showRow() looks them up with at().
    SkillSet known = user().allSkill;
    std::erase_if(known, [this](Int sid) { return !tables().cfg_skill.contains(sid); });
    fillList(ui.list("list_skill"), "res/ui/skill_item.json", known,
             [this](const View& row, Int sid) { showRow(row, sid); });
}

void SkillSelect::showRow(const View& row, Int sid) {
    const SkillRow& skill = tables().cfg_skill.at(sid);
    row["Image_72"].setVisible(false);
    row["btn_order"].remove();
    showSkill(row, skill, skill.slv);
    if (skill.slv <= user().ulv) {
        row["txt_mp"].setColor(kUsableSkillCost);
        // The box starts ticked if the skill is already in this set. Skills above the user's level
        // never reach this line, so they cannot become part of what save() sends.
        ticks_.add(row.checkBox("checkbox"), sid, std::ranges::count(get<SkillUI>().skillSet(type_), sid) > 0);
        return;
    }
    row.label("txt_mp").setText(fmt::format("Freischaltungen ab Lv.{}", skill.slv)).setColor(UICommon::Red);
    row["checkbox"].setEnabled(false).setVisible(false);
    row["img_lock"].setVisible(true);
    row.image("pnl_ground").setImage("res/ui/skin/inset.png");
}

void SkillSelect::save() {
    get<SkillUI>().sendEquipSkill(type_, ticks_.ticked());
    close();
}

}  // namespace game
