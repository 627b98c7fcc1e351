#pragma once

#include <map>

#include "Model/PartnerRules.h"
#include "UI/Dialog/Partner/PartnerDialog.h"

namespace game {

/// Draws new skills for a companion, except the locked ones. The locks are remembered on the device.
class PartnerSkill : public PartnerDialog {
public:
    using PartnerDialog::PartnerDialog;

    void onShow();

private:
    void create() override;
    void showSkills(const PartnerRecord& partner);
    void addSkillRow(Int slot, Int sid);
    void setPartnerSkillCost();
    Int price() const;

    /// Takes the ticks into `lock_`.
    void getLockSkill();
    void refreshPartnerSkill();
    void leave();

    std::string lockKey_;
    SkillLocks lock_{};
    std::vector<Int> skills_;
    /// The lock boxes by slot; a slot without a skill has none.
    std::map<Int, Handle<CheckBox>> boxlist_;
};

}  // namespace game
