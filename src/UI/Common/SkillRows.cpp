/*
 * Fills list rows for a known skill, an open empty slot and a slot that a level still locks.
 */
#include "UI/Common/SkillRows.h"

#include "Model/ConfigRows.h"
#include "Model/Skills.h"
#include "UI/Common/Widgets.h"

namespace game {
namespace {

constexpr const char* kEmptySlotLayout = "res/ui/skill_item_empty.json";
constexpr Color kLockedSlotText{69, 183, 212};

}  // namespace

void showSkill(const View& row, const SkillRow& skill, Int number) {
    UICommon::loadExternalTexture(row.image("img_skill"), skillIcon(skill.sid));
    row.label("txt_name").setText(skill.sname).setColor(skillColor(skill.sid));
    row.label("txt_info").setText(skill.tips);
    row.label("txt_mp").setText(fmt::format("MP Kosten: {}", skill.mp));
    row.label("lbm_order").setText(std::to_string(number));
    row["img_lock"].setVisible(false);
}

// Shares its layout with the locked row. Hiding img_lock is what tells the two apart;
// addLockedSkillSlot leaves that image as the layout has it and writes the level instead.
View addEmptySkillSlot(ListView& list) {
    const View row = addLayout(list, kEmptySlotLayout);
    row["img_lock"].setVisible(false);
    return row;
}

void addLockedSkillSlot(ListView& list, Int level) {
    const View row = addLayout(list, kEmptySlotLayout);
    row.label("txt_info").setText(fmt::format("Freischaltungen ab Lv.{}", level)).setColor(kLockedSlotText);
}

}  // namespace game
