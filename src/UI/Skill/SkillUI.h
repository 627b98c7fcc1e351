#pragma once

#include <map>

#include "Model/EquipSheet.h"
#include "UI/Page.h"

namespace game {

enum class SkillSetType { Pve = 1, Pvp, Team, Boss };

/// The player's four skill sets, one at a time. Every change is shown at once and saved.
class SkillUI : public Screen {
public:
    using Screen::Screen;

    void onShow();
    Int getSkillNum() const;
    /// "Ein Lv.50 Charakter kann 4 Fähigkeit(en) ausstatten."
    std::string slotCountText() const;
    SkillSet& skillSet(SkillSetType type) const;
    /// Replaces the set and saves it; unless the server accepts it, the last confirmed set comes back.
    void sendEquipSkill(SkillSetType type, const SkillSet& skills);

private:
    struct Saving {
        Int underWay = 0;
        SkillSet confirmed;
    };

    void create() override;
    void selectSet(SkillSetType type);
    void initCurrentSkillView();
    void addSkillRow(Int sid, Int slot);
    void moveUp(SkillSetType type, Int sid);
    void endSave(SkillSetType type);
    void openSelection() const;
    void openWorkshop() const;

    SkillSetType type_ = SkillSetType::Pve;
    std::map<SkillSetType, Saving> saving_;
};

}  // namespace game
