/*
 * Serves three purposes with one page: missions towards an advanced class, the player's medal, or
 * a preview of a class's medal skills. `onShow` stores the mode and the skills, switches the
 * panels, and lets one of three methods fill captions and list. The stored mode later decides what
 * the award button and the help button do. Completing the missions turns the open page into the
 * medal page, while a medal upgrade is handed on to the skill selection dialog.
 */
#include "UI/Dialog/Senior/SeniorMission.h"

#include <algorithm>

#include "Model/ConfigData.h"
#include "Model/Skills.h"
#include "Model/User.h"
#include "UI/Bag/BagUI.h"
#include "UI/Common/Widgets.h"
#include "UI/Equip/EquipUI.h"
#include "UI/GameUI.h"
#include "UI/HelpText.h"
#include "UI/Tower/SkyTower.h"
#include "engine/Random.h"

namespace game {
namespace {

// The order is shared with `kMissionTexts`, `kMissionTargets` and the counts in the record's
// `tasks`, which are all read with the same index. Moving one entry means moving it in all of
// them.
enum Mission { kBossMission, kSmeltingMission, kTowerMission };

constexpr const char* kMissionTexts[] = {"Bosse auf Karten ab Lv80 80x besiegen. ", "Schmelze für 30.000 Schmelzpkte.",
                                         "Himmelsdrachenfürst und Schwer besiegen."};
constexpr const char* kDoubleEffect = "5 Sternenmedaillen, doppelter Effekt.";
constexpr const char* kNotices[] = {
    kDoubleEffect, "Spieler können verbesserte Medaillen Exp auf Karten über Lv80 und im Schnellkampf erlangen.",
    "Mystische Tränke erhöhen verbesserte Medaillen Exp extrem.",
    "Spieler können Mystische Tränke durch einige Events erhalten."};
constexpr double kMissionGap = 15;
constexpr double kStarGap = 5;

TextRun small(std::string text, Color color) {
    constexpr double kRowTextSize = 20;
    return RTE(std::move(text), kRowTextSize, color);
}

// Builds the text for a star already reached. `orBlank` is used for the lookup, whereas `showTip`
// uses `at`.
TextRuns starRuns(const ConfigData& tables, Int star, Int sid) {
    const SkillRow& skill = tables.cfg_skill.orBlank(sid);
    return {small(fmt::format("{} Sternenmedaille", star), UICommon::Purple),
            small("\n", UICommon::White),
            small("Fähigkeiten: ", UICommon::White),
            small(skill.sname + "  ", UICommon::OrangeE),
            small("Effekt: ", UICommon::White),
            small(medalEffectText(tables, skill) + "  ", UICommon::GreenE)};
}

TextRuns nextStarRuns(Int star) {
    return {small(
        fmt::format("{0} Sternenmedaillen, {0} Sterne schaltet neue Fähigkeiten und Medailleneffekte frei.", star),
        UICommon::WhiteE)};
}

}  // namespace

void SeniorMission::create() {
    load("res/ui/senior-mission.json");
    onTap("btn_close", [this] { leave(); });
    onTap("btn_award", [this] { onAward(); });
    onTap("btn_help", [this] { get<HelpText>().show(type_ == Mode::Medal ? "SeniorNext" : "SeniorStart"); });
    onTap(
        "Panel_10", [this] { hideTip(); }, sound::kNone);
    // The skill icons show their tip only while they are held. `index` is captured by value, as
    // each handler outlives the loop, and it counts from 0 while the widget names count from 1. A
    // cancelled touch has to hide the tip as well, or it would stay open when the touch does not
    // end normally.
    for (Int index = 0; index < kMaxSeniorStar; ++index) {
        ui[numbered("img_", index + 1)].setTouchHandler([this, index](const engine::Touch& touch) {
            using Phase = engine::Touch::Phase;
            if (touch.phase == Phase::Began) showTip(index);
            if (touch.phase == Phase::Ended || touch.phase == Phase::Cancelled) hideTip();
        });
    }
}

// Can also run while the page is already open, as `advanceClass` does to turn missions into the
// medal. Everything that depends on the mode is therefore set both ways here, and the list is
// emptied first.
void SeniorMission::onShow(Mode mode, const SeniorTaskRecord& record) {
    type_ = mode;
    const Int senior = mode == Mode::Medal ? user().senior : record.senior;
    // Must come before the icons and the list are filled, because `showSkillIcons`, `showTip` and
    // `showPreview` all read this member.
    skillAry_ = medalSkills(tables(), senior);

    ui["pnl_state1"].setVisible(mode != Mode::Medal);
    ui["pnl_state2"].setVisible(mode == Mode::Medal);
    ui["pnl_state1_0"].setVisible(mode == Mode::Missions);
    ui["pnl_state2_0"].setVisible(mode != Mode::Missions);
    ui.button("btn_award").setImage(mode == Mode::Preview ? "res/ui/button/btn_102.png" : "res/ui/button/btn_103.png");
    UICommon::loadExternalTexture(ui.image("img_job"), seniorImage(senior));
    for (const char* name : {"lb_name", "lb_name0"}) ui.label(name).setText(medalTitle(senior));
    showSkillIcons();

    ListView& list = ui.list("item_list");
    list.removeChildren();
    list.setGap(mode == Mode::Missions ? kMissionGap : kStarGap);
    switch (mode) {
        case Mode::Missions: showMissions(record); break;
        case Mode::Medal: showMedal(); break;
        case Mode::Preview: showPreview(); break;
    }
    list.scrollToTop();
}

void SeniorMission::showSkillIcons() const {
    for (Int index = 0; index < kMaxSeniorStar; ++index) {
        Image& icon = ui.image(numbered("item_", index + 1));
        // A class with fewer skills than `kMaxSeniorStar` hides the icons left over. With three
        // skills, indexes 0 to 2 are visible, and the picture is loaded for those alone.
        icon.setVisible(index < std::ssize(skillAry_));
        if (icon.visible()) UICommon::loadExternalTexture(icon, skillIcon(skillAry_[index]));
    }
}

void SeniorMission::showTip(Int index) const {
    // The touch handlers cover all star positions, even those without a skill, so this check keeps
    // the access below within the array.
    if (index >= std::ssize(skillAry_)) return;
    const SkillRow& skill = tables().cfg_skill.at(skillAry_[index]);
    ui.label("lb_skill_name").setText(skill.sname);
    ui.label("lb_skill_des").setText(skill.tips);
    ui.label("lb_skill_other").setText("Medallieneffekt: " + medalEffectText(tables(), skill));
    UICommon::loadExternalTexture(ui.image("img_skill"), skillIcon(skill.sid));
    ui["pnl_skill_tips"].setVisible(true);
}

void SeniorMission::hideTip() const {
    ui["pnl_skill_tips"].setVisible(false);
}

void SeniorMission::leave() {
    hideTip();
    close();
}

void SeniorMission::showCaptions(const char* title, const char* note, const char* button) const {
    ui.label("lb_title").setText(title);
    ui.label("lb_des").setText(note);
    ui.button("btn_award").setTitle(button);
}

void SeniorMission::showMissions(const SeniorTaskRecord& record) {
    showCaptions("Verbesserte Klasse",
                 "Verbesserte Medaille Aufleveln schaltet neue Fähigkeiten und Medailleneffekte frei.", "Verbessern");
    ui.label("lb_des0").setText(fmt::format("{} ausgewählt.", ConfigData::cfg_senior[record.senior]));
    for (Int index = 0; index < std::ssize(kMissionTargets); ++index) {
        showMission(addLayout(ui["item_list"], "res/ui/senior-misson-item.json"), index, record);
    }
}

void SeniorMission::showMission(const View& row, Int index, const SeniorTaskRecord& record) {
    const Int target = kMissionTargets[index];
    // Capping the count keeps the text sensible and lets the test for completion use equality.
    // With a target of 80, a count of 95 shows as 80/80, reveals the state label and hides the go
    // button; a count of 79 does the opposite.
    const Int reached = std::min(record.tasks[index], target);
    row.label("lb_des").setText(kMissionTexts[index]);
    UICommon::loadExternalTexture(row.image("img_job0"), seniorImage(record.senior));
    showText(row["pnl_pro"], {small("Fortschritt: ", UICommon::BlueE), small(std::to_string(reached), UICommon::GreenE),
                              small(fmt::format("/{} ", target), UICommon::BlueE)});
    row["lb_state"].setVisible(reached == target);
    row["btn_go"].setVisible(reached < target);
    onTap(row["btn_go"], [this, index] { showGo(index); });
}

// Passes the full number of stars, so all pictures are lit and the hint about a next star never
// appears.
void SeniorMission::showPreview() const {
    showCaptions("Medailleneffekt", kDoubleEffect, "Schließen");
    showStars(skillAry_, kMaxSeniorStar);
}

void SeniorMission::showMedal() const {
    // The upper bound is the last index, so each showing picks one of the notices at random.
    showCaptions("Klassenmedaille", kNotices[get<engine::Random>().between(0, std::ssize(kNotices) - 1)],
                 "Levelaufstieg");
    const auto [gathered, needed] = MedalProgress::of(user().seniorstar, user().seniorexp);
    // The fraction is worked out in floating point before it becomes whole: 30 gathered of 120
    // needed gives 25 percent.
    ui.bar("proBar").setPercent(toint(100.0 * gathered / needed));
    ui.label("lb_bar").setText(fmt::format("Exp: {}/{}", gathered, needed));
    showStars(user().userSeniorSkill, user().seniorstar);
}

// Adds `kMaxSeniorStar` rows, whatever the player has reached. With two stars and two skills, rows
// 1 and 2 describe `skills[0]` and `skills[1]`, row 3 says what the next star brings, and later
// rows get no text. Rows are appended, so the caller must have cleared the list.
void SeniorMission::showStars(const SkillSet& skills, Int stars) const {
    for (Int star = 1; star <= kMaxSeniorStar; ++star) {
        const char* picture = star <= stars ? "res/ui/images/img_377.png" : "res/ui/images/img_376.png";
        ui.image(numbered("image_", star)).setImage(picture);
        const View row = addLayout(ui["item_list"], "res/ui/senior-skill-select-item.json");
        row.image("img_star").setImage(picture);
        // Bounded by both numbers, since a star may be lit without a skill recorded for it; such a
        // row stays without text.
        if (star <= std::min(stars, std::ssize(skills)))
            showText(row["pnl_des"], starRuns(tables(), star, skills[star - 1]));
        if (star == stars + 1) showText(row["pnl_des"], nextStarRuns(star));
    }
}

void SeniorMission::onAward() {
    switch (type_) {
        case Mode::Missions: return advanceClass();
        case Mode::Medal: return upgradeMedal();
        case Mode::Preview: return leave();
    }
}

// Closes this page first, then takes the player to where the mission is done. `index` is the row's
// position, so the cases rely on the order of `Mission`.
void SeniorMission::showGo(Int index) {
    leave();
    switch (index) {
        case kBossMission: return switchTo("mapUI");
        case kSmeltingMission: return showDialog("EquipRonglian");
        case kTowerMission: return get<SkyTower>().enter();
    }
}

void SeniorMission::advanceClass() {
    sendCommand("getSeniorTask", onSuccess([this](const Payload& reply) {
                    // The new class has to be stored before `onShow(Mode::Medal)`, which reads it
                    // from the user rather than from a record. Rewards and the other displays
                    // follow once the page has changed.
                    user().senior = reply.at(3).whole();
                    toast(fmt::format("Fortgeschritten auf {}", ConfigData::cfg_senior[user().senior]));
                    toast("Spezialevent ist verfügbar.");
                    onShow(Mode::Medal);
                    get<BagUI>().grantRewards(reply.at(2).records<ItemStack>());
                    get<EquipUI>().refreshUI();
                    get<GameUI>().refreshUinfoDisplay();
                }));
}

// Only checks whether an upgrade is possible and changes nothing itself. The star limit is tested
// first, so a full medal gets its own message instead of a request for more experience.
void SeniorMission::upgradeMedal() const {
    if (user().seniorstar >= kMaxSeniorStar) return toast("Maximales Level erreicht.");
    if (!MedalProgress::of(user().seniorstar, user().seniorexp).complete()) {
        return toast("Mehr verbesserte Medaillen Exp notwendig.");
    }
    showDialog("SeniorSkillSelect");
}

}  // namespace game
