/*
 * Shows the club's capital and level and lets the leader upgrade two buildings. Both buildings are
 * rows of kBuildings, and draw, upgrade and the button handlers work from those rows without
 * knowing which building they have. The numbers come from ClubState, which ClubFetch renews on
 * opening and after an upgrade, each time followed by another draw.
 */
#include "UI/Dialog/Club/ClubBuild.h"

#include "Model/ClubRules.h"
#include "Model/ClubState.h"
#include "Model/ConfigData.h"
#include "UI/Club/ClubActions.h"
#include "UI/Club/ClubFetch.h"
#include "UI/Club/ClubLooks.h"
#include "UI/Common/Widgets.h"
#include "UI/Dialog/Club/ClubDonateRank.h"
#include "UI/HelpText.h"

namespace game {

// One building as data. A further row in kBuildings gets its button, level text and upgrade
// command from the existing code, provided that the layout has the named widgets.
struct ClubBuilding {
    const char* name;
    Color nameColor;
    // A pointer to member, so that the same code can read either building's level from the club
    // record.
    Int ClubRecord::*level;
    Int topLevel;
    const char* atTopText;
    const char* command;
    const char* button;
    const char* levelPanel;
    const char* textPanel;
    /// What that level gives and costs.
    TextRuns (*describe)(const ConfigData& tables, Int level);
};

namespace {

TextRuns nextLevelText(const std::string& gain, Int capital, Int clubLevel) {
    return {RTE("Nächstes Level:\n", 21, clubColor::kAmber), RTE(gain, 16, clubColor::kAmber),
            RTE(fmt::format("Kapital aufwerten: {}\n", capital), 21, clubColor::kBlue),
            RTE(numbered("Gilde benötigt: Lv.", clubLevel), 21, clubColor::kOrchid)};
}

// Names the first two skills that need exactly this academy level. With fewer than two there is no
// text at all, which also keeps skills[1] within bounds.
TextRuns createClubSkillRichText(const ConfigData& tables, Int level) {
    std::vector<std::string> skills;
    for (const auto& [sid, skill] : tables.cfg_club_skill) {
        if (skill.needcslv == level) skills.push_back(skill.sname);
    }
    if (skills.size() < 2) return {};
    return nextLevelText(fmt::format(" {} {}\n", skills[0], skills[1]), ConfigData::cfg_club_schoolUp[level],
                         ConfigData::cfg_club_schoolLv[level]);
}

// The shop level doubles as the guild level required: shop level 4 needs guild level 4.
TextRuns createClubShopRichText(const ConfigData&, Int level) {
    return nextLevelText(fmt::format("Verringert die Kosten um {}%\n", clubShopDiscount(level)),
                         clubShopLevelCost(level), level);
}

constexpr ClubBuilding kBuildings[] = {
    {"Akademie", clubColor::kBlue, &ClubRecord::schoollv, kMaxAcademyLevel, "Maximales Akademisches Level",
     "schoolclub", "collegeUpdate", "collegeLvText", "collegeText", createClubSkillRichText},
    {"Gilden Shop", clubColor::kAmber, &ClubRecord::shoplv, kMaxClubShopLevel, "Bereits maximales Level", "shopclub",
     "shopUpdate", "donateShoplvText", "shopText", createClubShopRichText},
};

}  // namespace

void ClubBuild::create() {
    load("res/ui/Club_build.json");
    closeOnTap({"btn_close"});
    get<HelpText>().openOnTap(ui["btn_help"], "helpClubBuild");
    // Capturing a reference is sound because kBuildings lives as long as the program.
    for (const ClubBuilding& building : kBuildings) onTap(building.button, [this, &building] { upgrade(building); });
    onTap("clubDonate", [this] { showDialog("ClubDonate"); });
    onTap("btn_clubDonateRank", [this] { viewClubDonateRank(); });
}

// Draws at once from the club data already held, and again when the fetched data arrives.
void ClubBuild::onShow() {
    get<ClubFetch>().getClubInfo([this] { draw(); });
    draw();
}

void ClubBuild::draw() const {
    const auto& club = get<ClubState>().sysclub;
    if (!club) return;
    ui.label("lbl_donate").setText(numbered("Gildenkapital: ", club->cmoney));
    ui.label("lbl_clv").setText(numbered("Gildenlevel: ", club->clv));
    for (const ClubBuilding& building : kBuildings) {
        const Int level = (*club).*building.level;
        // With a top level of 10, level 9 describes level 10, while level 10 clears the text. The
        // check also keeps describe, which indexes its tables by level, between 1 and the top
        // level.
        const bool hasNext = level >= 0 && level < building.topLevel;
        showText(ui[building.levelPanel], {RTE(fmt::format("Lv.{} {}", level, building.name), 25, building.nameColor)});
        showText(ui[building.textPanel], hasNext ? building.describe(tables(), level + 1) : TextRuns{});
    }
}

void ClubBuild::upgrade(const ClubBuilding& building) const {
    if (!get<ClubActions>().permits({kRoleLeader, "Nur Meister"})) return;
    if ((*get<ClubState>().sysclub).*building.level >= building.topLevel) return toast(building.atTopText);
    // Nothing is counted up locally. The new level and capital appear only after the club has been
    // fetched again.
    sendCommand(building.command, onSuccess([this](const Payload& reply) {
                    toast(reply.at(2).text());
                    get<ClubFetch>().getClubInfo([this] { draw(); });
                }));
}

void ClubBuild::viewClubDonateRank() const {
    if (!get<ClubState>().isMember()) return;
    // The reply is the list itself; only a refusal starts with a status.
    const auto show = [this](const Payload& reply) {
        if (reply.at(1).isNumber() || reply.at(1).isText()) return toast(reply.at(2).text());
        showDialog<ClubDonateRank>(reply.records<ClubMemberRecord>());
    };
    // Uses the bare handler instead of onSuccess, since a successful reply carries no status to
    // check.
    sendCommand("donateRank", show, {get<ClubState>().clubId()});
}

}  // namespace game
