/*
 * Shows one of the player's four skill sets as a list of slots and lets the player reorder it or
 * open the dialogs for choosing and upgrading skills. A change goes through sendEquipSkill(),
 * which writes it to the user's data, redraws and sends it to the server. Until the answers are
 * in, saving_ keeps the last confirmed set of each type, and endSave() brings it back if the final
 * change was not accepted.
 */
#include "UI/Skill/SkillUI.h"

#include <algorithm>

#include "Model/ConfigData.h"
#include "Model/Skills.h"
#include "Model/Unlocks.h"
#include "Model/User.h"
#include "UI/Common/SkillRows.h"
#include "UI/Common/Widgets.h"
#include "UI/Dialog/Skills/SkillSelect.h"
#include "UI/HelpText.h"
#include "UI/Tutorial.h"

namespace game {
namespace {

// Ties a set type to its tab button, the member of the user's data that holds the set, and the
// command that saves it.
struct SetKind {
    SkillSetType type;
    const char* tab;
    SkillSet CharacterState::*skills;
    const char* saveCommand;
};

constexpr SetKind kSetKinds[] = {
    {SkillSetType::Pve, "btn_pve", &CharacterState::userSkill, "setSkill"},
    {SkillSetType::Pvp, "btn_pvp", &CharacterState::userPvpSkill, "setPvpSkill"},
    {SkillSetType::Team, "btn_cvc", &CharacterState::userCvcSkill, "setCvcSkill"},
    {SkillSetType::Boss, "btn_boss", &CharacterState::userBossSkill, "setBossSkill"},
};
constexpr std::string_view kMasteryGuide = "skillupgrade";
constexpr double kMoveDelay = 0.1;

const SetKind& kindOf(SkillSetType type) {
    // The result is dereferenced without a test, so every SkillSetType needs its row in kSetKinds.
    return *std::ranges::find(kSetKinds, type, &SetKind::type);
}

void showUnknownSkill(const View& row) {
    row.label("txt_name").setText("Mit keinen Fähigkeiten ausgestattet").setColor(UICommon::White);
    row.label("txt_info").setText("N/A");
    for (const char* unused : {"img_lock", "btn_order", "Image_72"}) row[unused].setVisible(false);
}

}  // namespace

void SkillUI::create() {
    load("res/ui/skill.json");
    saving_.clear();
    // The type is copied into the handler, because the handler outlives the loop variable.
    for (const SetKind& kind : kSetKinds) onTap(kind.tab, [this, type = kind.type] { selectSet(type); });
    onTap("btn_change", [this] { openSelection(); });
    onTap("btn_master", [this] { openWorkshop(); });
    get<HelpText>().openOnTap(ui["btn_help"], "helpSkill");
    selectSet(SkillSetType::Pve);
}

void SkillUI::onShow() {
    ui.label("lbl_tips").setText(slotCountText());
    // A guide that the server has not listed counts as unseen here.
    user().guide.emplace(kMasteryGuide, 0);
    get<Tutorial>().hintOn(ui["btn_master"], kMasteryGuide, user().ulv >= unlock::kSkillMastery);
    // Level and senior state decide the number of slots and may have changed since the last visit,
    // so the rows are built again.
    initCurrentSkillView();
    sendCommand("getUserAllSkill", onSuccess([this](const Payload& reply) {
                    SkillSet learned;
                    for (const Value& sid : reply.at(2).elements()) learned.push_back(sid.whole());
                    sortByLevel(tables(), learned);
                    user().allSkill = learned;
                }));
}

Int SkillUI::getSkillNum() const {
    return skillSlotCount(user().ulv, user().senior);
}

std::string SkillUI::slotCountText() const {
    return fmt::format("Ein Lv.{} Charakter kann {} Fähigkeit(en) ausstatten.", user().ulv, getSkillNum());
}

SkillSet& SkillUI::skillSet(SkillSetType type) const {
    // The member pointer picks the field in the user's data, so callers get a reference to the
    // real set and writing to it changes the player's data.
    return user().*kindOf(type).skills;
}

void SkillUI::selectSet(SkillSetType type) {
    type_ = type;
    for (const SetKind& kind : kSetKinds) setTabSelected(ui.button(kind.tab), kind.type == type);
    initCurrentSkillView();
    ui.list("skill_list").scrollToTop();
}

void SkillUI::initCurrentSkillView() {
    ListView& list = ui.list("skill_list");
    list.removeChildren();
    const SkillSet& skills = skillSet(type_);
    const Int slots = getSkillNum();
    // With 4 slots and 2 skills, slots 1 and 2 show skills and slots 3 and 4 are empty rows that
    // open the selection. Skills beyond the slot count get no row.
    for (Int slot = 1; slot <= slots; ++slot) {
        if (slot <= std::ssize(skills)) {
            addSkillRow(skills[slot - 1], slot);
        } else {
            onTap(addEmptySkillSlot(list)["txt_info"], [this] { openSelection(); });
        }
    }
    for (const Int level : kSkillSlotLevels) {
        if (user().ulv < level) addLockedSkillSlot(list, level);
    }
}

void SkillUI::addSkillRow(Int sid, Int slot) {
    const View row = addLayout(ui["skill_list"], "res/ui/skill_item.json");
    row["checkbox"].remove();
    const SkillRow* skill = tables().cfg_skill.find(sid);
    if (!skill) return showUnknownSkill(row);
    showSkill(row, *skill, slot);
    // The first skill has nothing above it to change places with, so its button gets no handler.
    if (slot == 1) return;
    row.button("btn_order").setImage("res/ui/button/btn_117.png");
    // moveUp() rebuilds the list and so removes the tapped row; the delay lets the tap finish
    // first. The skill is passed by id, not by slot, because the order may change in between.
    onTap(row["btn_order"], [this, type = type_, sid] { after(kMoveDelay, [this, type, sid] { moveUp(type, sid); }); });
}

void SkillUI::moveUp(SkillSetType type, Int sid) {
    // Works on a copy, since sendEquipSkill() still has to read the old set from the user's data.
    SkillSet skills = skillSet(type);
    const auto place = std::ranges::find(skills, sid);
    // Covers a skill that has meanwhile reached the top or left the set. Otherwise moving 9 in 7,
    // 3, 9 gives 7, 9, 3.
    if (place == skills.begin() || place == skills.end()) return;
    std::iter_swap(place, place - 1);
    sendEquipSkill(type, skills);
}

void SkillUI::sendEquipSkill(SkillSetType type, const SkillSet& skills) {
    Saving& saving = saving_[type];
    // Only the first of several overlapping saves records the set, and it must do so before the
    // next line overwrites it. During later saves the data already holds a change that is not
    // confirmed.
    if (saving.underWay++ == 0) saving.confirmed = skillSet(type);
    skillSet(type) = skills;
    initCurrentSkillView();

    const auto end = [this, type] { endSave(type); };
    const auto onSaved = [this, type](const Payload& reply) {
        // What the server sends back counts as confirmed, even if it differs from what was sent.
        saving_[type].confirmed = parseSkillSet(reply.at(2).text());
        if (type == SkillSetType::Pve) user().zhanli = reply.at(3).whole();
        endSave(type);
    };
    // A refusal and a missing answer both run the same closing step as a success, so that underWay
    // falls again for each save sent.
    sendCommand(kindOf(type).saveCommand, onSuccess(onSaved, end), {joinWholes(skills)}, {.onUnanswered = end});
}

/// The player's latest change stays on show until the server has answered that one too.
void SkillUI::endSave(SkillSetType type) {
    Saving& saving = saving_[type];
    // Say A is confirmed and B, then C are sent, so underWay is 2. B is accepted: underWay is 1
    // and C stays on show. C is refused: underWay is 0, C differs from the confirmed B, and B
    // comes back.
    if (--saving.underWay > 0 || skillSet(type) == saving.confirmed) return;
    skillSet(type) = saving.confirmed;
    initCurrentSkillView();
}

void SkillUI::openSelection() const {
    showDialog<SkillSelect>(type_);
}

void SkillUI::openWorkshop() const {
    if (user().ulv < unlock::kSkillMastery) return toast("Wird auf Level 50 freigeschaltet.");
    // The upgrade dialog opens directly only if the tutorial does not take over this tap.
    if (!get<Tutorial>().followOn(ui["btn_master"], kMasteryGuide)) showDialog("SkillUpgrade");
}

}  // namespace game
