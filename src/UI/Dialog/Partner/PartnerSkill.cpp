/*
 * Lists a companion's skill slots, with a lock box on each filled one, and redraws the unlocked
 * skills for gems. onShow settles the companion and its storage key, then showSkills reads the
 * saved locks and builds the rows. A tick changes nothing but the price at first; getLockSkill
 * carries the ticks into lock_ before a refresh is sent and before the dialog is left. A reply is
 * booked for the companion it was asked for, even if the dialog shows another by then.
 */
#include "UI/Dialog/Partner/PartnerSkill.h"

#include <algorithm>

#include "Model/ConfigData.h"
#include "Model/Skills.h"
#include "Model/User.h"
#include "UI/Common/SkillRows.h"
#include "UI/GameUI.h"
#include "UI/HelpText.h"
#include "UI/MessageManager.h"
#include "UI/Partner/PartnerUI.h"
#include "engine/Storage.h"

namespace game {

void PartnerSkill::create() {
    load("res/ui/skill_partner.json");
    get<HelpText>().openOnTap(ui["btn_help"], "helpPartnerSkill");
    onTap("btn_close", [this] { leave(); });
    onTap("btn_refresh", [this] {
        confirm("Refresh", fmt::format("Refresh kostet {} Edelsteine, bist Du sicher?", price()),
                [this] { refreshPartnerSkill(); });
    });
}

void PartnerSkill::onShow() {
    const PartnerRecord* shown = adoptPartner();
    if (!shown) return;
    lockKey_ = fmt::format("lock{}{}", shown->partnerid, shown->mainp);
    showSkills(*shown);
}

void PartnerSkill::showSkills(const PartnerRecord& partner) {
    lock_ = readSkillLocks(get<engine::Storage>().get(lockKey_));
    skills_ = partner.skill;
    boxlist_.clear();
    ListView& list = ui.list("list_skill");
    list.removeChildren();
    for (Int slot = 1; slot <= std::ssize(kSkillSlotLevels); ++slot) {
        // The level comes first, so a slot above the player's level shows the level it needs even
        // if the record holds a skill there.
        if (const Int needed = kSkillSlotLevels[slot - 1]; user().ulv < needed) {
            addLockedSkillSlot(list, needed);
        } else if (tables().cfg_skill.contains(partner.skillIn(slot))) {
            addSkillRow(slot, partner.skillIn(slot));
        } else {
            addEmptySkillSlot(list).label("txt_info").setText("Aktiviert. Aktualisiere um neue Fähigkeit zu erhalten.");
        }
    }
    // Has to follow the loop, as the price counts the boxes just added to boxlist_.
    setPartnerSkillCost();
}

void PartnerSkill::addSkillRow(Int slot, Int sid) {
    const SkillRow& skill = tables().cfg_skill.at(sid);
    const View row = addLayout(ui.list("list_skill"), "res/ui/skill_item_partner.json");
    showSkill(row, skill, skill.slv);
    row["txt_mp"].setColor(kUsableSkillCost);
    CheckBox& box = row.checkBox("checkbox").setSelected(lock_[slot - 1] > 0);
    onTap(box, [this] { setPartnerSkillCost(); });
    boxlist_.emplace(slot, box);
}

void PartnerSkill::setPartnerSkillCost() {
    ui.label("lbl_number").setText(price() > 0 ? fmt::format("Refresh: {} Edelsteine", price()) : "Refresh: Frei");
}

// Counts the boxes as they stand on screen, not lock_, so the price follows a tick at once.
Int PartnerSkill::price() const {
    const Int locks = std::ranges::count_if(boxlist_, [](const auto& entry) { return entry.second->selected(); });
    return skillRefreshPrice(user().partnerskill, locks);
}

void PartnerSkill::getLockSkill() {
    const Int slots = std::min(skillSlotCount(user().ulv, 0), std::ssize(skills_));
    // A lock is kept as the skill's id, 0 for none: with skills 501, 502, 503 and just the second
    // box ticked, lock_ starts 0, 502, 0.
    for (Int slot = 1; slot <= slots; ++slot) {
        const auto box = boxlist_.find(slot);
        lock_[slot - 1] = box != boxlist_.end() && box->second->selected() ? skills_[slot - 1] : 0;
    }
}

void PartnerSkill::refreshPartnerSkill() {
    if (!requirePartner()) return;
    getLockSkill();
    // Price, key and locks are fixed at sending, since the dialog may turn to another companion
    // before the reply.
    const auto onDrawn = [this, partnerid = partnerid_, gems = price(), key = lockKey_,
                          locks = lock_](const Payload& reply) {
        get<MessageManager>().showMessageNode(ui["btn_refresh"], numbered("Edelsteine - ", gems), kPriceColor);
        ++user().partnerskill;
        get<GameUI>().loadUinfo();
        get<engine::Storage>().set(key, skillLocksText(locks));
        PartnerRecord* record = get<PartnerUI>().find(partnerid);
        if (!record) return;
        record->skill = splitWholes(reply.at(2).text());
        get<PartnerUI>().refreshView();
        // showSkills reads the locks back from storage, so they are saved further up. For another
        // companion just the price changes, as the raised counter belongs to the player.
        partnerid == partnerid_ ? showSkills(*record) : setPartnerSkillCost();
    };
    sendCommand("getPartnerskill", onSuccess(onDrawn),
                {partnerid_, Value::list(Value::List(lock_.begin(), lock_.end()))});
}

void PartnerSkill::leave() {
    getLockSkill();
    get<engine::Storage>().set(lockKey_, skillLocksText(lock_));
    get<PartnerUI>().refreshView();
    close();
}

}  // namespace game
