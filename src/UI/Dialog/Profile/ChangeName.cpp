/*
 * Asks the server for the seconds left until the next rename and counts them down on screen once a
 * second. The count also guards the button: while it is above zero a tap gives a toast, and after
 * that the typed name goes on to HintChangeName, which sends it.
 */
#include "UI/Dialog/Profile/ChangeName.h"

#include "Model/TimeFormats.h"
#include "UI/Common/Widgets.h"
#include "UI/Dialog/Profile/HintChangeName.h"

namespace game {
namespace {

constexpr Int kCharacterRename = 0;

std::string coolDownText(Int seconds) {
    if (seconds <= 0) return "Charakter Name kann jetzt geändert werden!";
    return seconds > kSecondsPerHour ? timeFormatMin(seconds) : timeFormat(seconds);
}

}  // namespace

void ChangeName::create() {
    load("res/ui/Change_name.json");
    secondsLeft_ = 0;
    closeOnTap({"btn_cancel"});
    onTap("btn_yes", [this] { ask(); });
    // Shows first and counts down afterwards, stopping at zero: from 2 the ticks show 2, 1 and
    // then the text that the name can be changed.
    const auto tick = [this] {
        showCoolDown();
        if (secondsLeft_ > 0) --secondsLeft_;
    };
    scheduleNode(ui.nativeUI(), tick, 1);
}

void ChangeName::onShow() {
    const auto start = [this](const Payload& reply) {
        secondsLeft_ = reply.at(2).whole();
        showCoolDown();
    };
    sendCommand("getRenameTsLeft", onSuccess(start), {kCharacterRename});
}

void ChangeName::showCoolDown() const {
    ui.label("lbl_time").setText(coolDownText(secondsLeft_));
}

void ChangeName::ask() const {
    if (secondsLeft_ > 0) return toast("Ändere den Namen in der Abkühlungsphase~>_<~+");
    confirm("Umbenenn.", "200 Edelsteine ausgeben um den Namen zu ändern, bist Du sicher?",
            [this, name = ui.field("edit_name").value()] { showDialog<HintChangeName>(name); });
}

}  // namespace game
