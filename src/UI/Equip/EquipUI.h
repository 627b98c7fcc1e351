#pragma once

#include "UI/Page.h"

namespace game {

struct AttributeSheet;
struct EquipRecord;

/// The player's worn gear and character sheet.
class EquipUI : public Screen {
public:
    using Screen::Screen;

    void onShow() { refreshUI(); }
    /// Loads the gear's properties, the skill sets and the elements. Tries again once a failure's alert is confirmed.
    void getEquip(Callback onLoaded = {});
    /// Recomputes the player's properties and redraws the screen.
    void refreshUI();

    void doEquip(const EquipRecord& piece, bool showChange = true);
    void takeOff(Int etype);
    /// Marks the slot as one for which the bag holds a better piece.
    void showNewEquipTips(Int etype);

private:
    void create() override;
    void retryAfterAlert(const Callback& retry);
    void setEquip(Int eid, Int etype, bool showChange);
    void openSlot(Int etype);
    void openPicker(Int etype, const EquipRecord* worn);
    void openSenior();

    Node& marker(Int etype) const;
    void showSlots();
    void showStats(const AttributeSheet& sheet);
    void showElements();
    void showIdentity();
    void showSenior();
};

}  // namespace game
