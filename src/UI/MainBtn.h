#pragma once

#include "UI/Page.h"

namespace game {

/// The bottom bar, which stays below every main screen. Outside a game its badges are not there to be set.
class MainBtn : public Page {
public:
    using Page::Page;

    /// After every change of the bag or its capacity.
    void checkMaxBag();
    void addNewEquipNum(Int count) { newEquipNum += count; }
    /// Above 0 shows the badge on the equipment button, or on the heroes' button.
    void setNewEquip(Int count);
    void setNewPartnerEquip(Int count);

    /// Pieces gained since the bag button was last tapped.
    Int newEquipNum = 0;

private:
    void create() override;
    void showBadge(std::string_view badge, bool shown);

    void openHub();
    void openGear();
    void openBag();
    void openSkills();
    void openPartners();
    void openBattle();
};

}  // namespace game
