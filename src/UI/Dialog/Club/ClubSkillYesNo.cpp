/*
 * Shows what the next level of a skill gives and needs before it is bought. onShow() stores the
 * line for learn(), which sends only that line, so the level to buy is not part of the command.
 */
#include "UI/Dialog/Club/ClubSkillYesNo.h"

#include "Model/ClubRules.h"
#include "Model/ClubState.h"
#include "Model/ConfigData.h"
#include "UI/Club/ClubFetch.h"
#include "UI/Club/ClubLooks.h"
#include "UI/Common/Widgets.h"
#include "UI/Dialog/Club/ClubSkill.h"

namespace game {
namespace {

constexpr Color kCostColor{1, 232, 58};
constexpr Color kAcademyColor{226, 62, 255};

}  // namespace

void ClubSkillYesNo::create() {
    load("res/ui/Club_skill_upbuy.json");
    closeOnTap({"btn_cancel"});
    onTap("btn_up", [this] { learn(); });
}

void ClubSkillYesNo::onShow(Int line, Int sid) {
    line_ = line;
    const bool learned = clubSkillLevel(sid) > 0;
    // ClubSkill describes the level reached; this is the one after it, so effect and cost belong
    // to the purchase.
    const ClubSkillRow& target = tables().cfg_club_skill.orBlank(nextClubSkill(line, sid));
    ui.image("btn_up").setImage(learned ? "res/ui/button/btn_103.png" : "res/ui/button/btn_104.png");
    ui.button("btn_up").setTitle(learned ? "Upgrade" : "Lernen");
    ui.label("lbl_title").setText(target.sname);
    showCentredText(ui["pnl_message"],
                    {RTE(target.sinfo + "\n", 24, clubColor::kBlue),
                     RTE(fmt::format("Kosten: Contrib*{}, Gold*{}", target.score, target.coin), 19, kCostColor),
                     RTE("\n", 19), RTE(numbered("Akademie: Lv.", target.needcslv), 19, kAcademyColor)});
}

void ClubSkillYesNo::learn() {
    close();
    if (!get<ClubState>().isMember()) return;
    const auto answered = [this](const Payload& reply) {
        toast(reply.at(2).text());
        // Runs after a refusal too. The redraw is handed to reloadInfo() because the list reads
        // its levels from the club state.
        get<ClubFetch>().reloadInfo([this] { get<ClubSkill>().onShow(); });
    };
    sendCommand("clubskill", answered, {line_});
}

}  // namespace game
