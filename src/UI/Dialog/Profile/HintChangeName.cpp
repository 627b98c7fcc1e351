/*
 * Shows the new name once more and sends it on agreement. Both name dialogs close right after
 * sending, without waiting for the reply; on success GameUI is asked to load the player's data
 * again.
 */
#include "UI/Dialog/Profile/HintChangeName.h"

#include "UI/Dialog/Profile/ChangeName.h"
#include "UI/GameUI.h"

namespace game {

void HintChangeName::create() {
    load("res/ui/Hint_Change_name.json");
    closeOnTap({"btn_cancel"});
    onTap("btn_yes", [this] { rename(); });
}

void HintChangeName::onShow(const std::string& name) {
    name_ = name;
    ui.label("lbl_name").setText(name);
}

void HintChangeName::rename() {
    const auto onRenamed = [this](const Payload&) {
        toast("Name geändert!");
        get<GameUI>().loadUinfo();
    };
    sendCommand("changeUname", onSuccess(onRenamed), {name_});
    close();
    get<ChangeName>().close();
}

}  // namespace game
