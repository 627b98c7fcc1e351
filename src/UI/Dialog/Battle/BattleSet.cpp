/*
 * Edits the automatic sale and the chat switch as a draft that lives in tempstar_ and the check
 * boxes. onShow loads it from the user and the switch, and only save writes it back.
 */
#include "UI/Dialog/Battle/BattleSet.h"

#include "Model/User.h"
#include "UI/Chat/ChatSwitch.h"

namespace game {
namespace {

constexpr Int kQualityRows = 4;

}  // namespace

void BattleSet::create() {
    load("res/ui/battle_set.json");
    for (Int row = 1; row <= kQualityRows; ++row) {
        // Tapping a ticked row clears it and those after it: with 3 ticked, row 2 leaves 1, while
        // row 4 ticks all four.
        onTap(numbered("row_equip", row), [this, row] { starSelect(row <= tempstar_ ? row - 1 : row); });
    }
    for (const char* row : {"row_job1", "row_chat"}) {
        onTap(row, [this, row] { box(row).setSelected(!box(row).selected()); });
    }
    onTap("btn_save", [this] { save(); });
    closeOnTap({"btn_cancel"});
}

void BattleSet::onShow() {
    starSelect(user().sellstar);
    box("row_job1").setSelected(user().selljob == 1);
    // A tick means that chat is off, so the value is inverted here and again in save.
    box("row_chat").setSelected(!get<ChatSwitch>().isOn());
}

CheckBox& BattleSet::box(std::string_view row) const {
    return ui.part(row).checkBox("checkbox");
}

void BattleSet::starSelect(Int star) {
    tempstar_ = star;
    for (Int row = 1; row <= kQualityRows; ++row) box(numbered("row_equip", row)).setSelected(row <= star);
}

void BattleSet::save() {
    saveAutoSell(tempstar_, box("row_job1").selected() ? 1 : 0);
    get<ChatSwitch>().set(!box("row_chat").selected());
    close();
}

/// The server reads only the quality.
void BattleSet::saveAutoSell(Int star, Int job) {
    if (star == user().sellstar && job == user().selljob) return;
    // The user's values change only once the server has agreed, so a refusal leaves the old ones
    // for the next onShow.
    const auto apply = [this, star, job](const Payload& reply) {
        if (!succeeded(reply)) return;
        user().sellstar = star;
        user().selljob = job;
        toast("Einstellungen angewendet.");
    };
    sendCommand("setAutoSell", apply, {star});
}

}  // namespace game
