#pragma once

#include "UI/Common/TickGroup.h"
#include "UI/Skill/SkillUI.h"

namespace game {

/// Chooses the skills of one set among the learned ones.
class SkillSelect : public Dialog {
public:
    using Dialog::Dialog;
    void onShow(SkillSetType type);

private:
    void create() override;
    void showRow(const View& row, Int sid);
    void save();

    SkillSetType type_ = SkillSetType::Pve;
    TickGroup ticks_{*this};
};

}  // namespace game
