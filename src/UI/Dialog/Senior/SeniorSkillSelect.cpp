/*
 * Lets the player pick the skill that a new medal star brings. `onShow` lists the medal skills of
 * the player's advanced class, and those not yet taken join a tick group. The upgrade button reads
 * that group, asks for confirmation and sends the skill id. A successful reply updates the user
 * and returns to the medal page.
 */
#include "UI/Dialog/Senior/SeniorSkillSelect.h"

#include <algorithm>

#include "Model/ConfigData.h"
#include "Model/Skills.h"
#include "Model/User.h"
#include "UI/Common/Widgets.h"
#include "UI/Dialog/Senior/SeniorMission.h"
#include "UI/Equip/EquipUI.h"
#include "UI/HelpText.h"

namespace game {

void SeniorSkillSelect::create() {
    load("res/ui/senior-skill-select.json");
    closeOnTap({"btn_close"});
    get<HelpText>().openOnTap(ui["btn_help"], "SeniorNext");
    onTap("btn_upgrade", [this] { askToUpgrade(); });
}

void SeniorSkillSelect::onShow() {
    // Comes before the list is filled, because `setItemInfo` adds the new check boxes to this
    // group.
    ticks_.reset(1);
    fillList(ui.list("item_list"), "res/ui/senior-skill-view-item.json", medalSkills(tables(), user().senior),
             [this](const View& row, Int sid) { setItemInfo(row, sid); });
}

void SeniorSkillSelect::setItemInfo(const View& row, Int sid) {
    const SkillRow& skill = tables().cfg_skill.at(sid);
    row.label("lb_name").setText(skill.sname);
    row.label("lb_des").setText(skill.tips);
    row.label("lb_cost").setText(std::to_string(skill.mp));
    row.label("lb_s").setText("Medallieneffekt: " + medalEffectText(tables(), skill));
    UICommon::loadExternalTexture(row.image("img_skill"), skillIcon(sid));
    // A skill already owned shows the done mark and never enters the tick group, so it cannot be
    // returned as the choice.
    const bool taken = std::ranges::count(user().userSeniorSkill, sid) > 0;
    row["lb_done"].setVisible(taken);
    row["checkBox"].setEnabled(!taken).setVisible(!taken);
    if (!taken) ticks_.add(row.checkBox("checkBox"), sid);
}

void SeniorSkillSelect::askToUpgrade() {
    const Int sid = ticks_.choice();
    // An id of 0 stands for no ticked skill and ends here, before any question or command.
    if (sid == 0) return toast("Fähigkeitenauswahl");
    const TextRuns question{RTE("Bestätigen", 25, UICommon::White), RTE("Levelaufstieg", 25, UICommon::Green),
                            RTE(",Fähigkeit auswählen", 25, UICommon::White),
                            RTE(fmt::format("{}？", tables().cfg_skill.at(sid).sname), 25, UICommon::Green)};
    confirm("Levelaufstieg", question, [this, sid] {
        sendCommand("upgradeSeniorStar", onSuccess([this, sid](const Payload& reply) { onUpgraded(sid, reply); }),
                    {sid});
    });
}

void SeniorSkillSelect::onUpgraded(Int sid, const Payload& reply) {
    close();
    user().seniorstar = reply.at(2).whole();
    toast(fmt::format("{} Sterne erreicht.", user().seniorstar));
    // Appended at the end because position matters: the medal page describes star n with entry n -
    // 1. Star and skill must both be stored before that page opens below, as it reads them from
    // the user.
    user().userSeniorSkill.push_back(sid);
    user().onSeniorProps();
    user().zhanli = reply.at(3).whole();
    showDialog<SeniorMission>(SeniorMission::Mode::Medal);
    get<EquipUI>().refreshUI();
}

}  // namespace game
