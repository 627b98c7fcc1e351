/*
 * Changes music and effects as soon as a row is tapped, so `cancel` must restore the values noted
 * by `onShow`. The chat setting is written only by `save`.
 */
#include "UI/Dialog/Shell/SoundInfo.h"

#include "UI/Chat/ChatSwitch.h"
#include "UI/Sounds.h"

namespace game {

void SoundInfo::create() {
    load("res/ui/sound-info.json");
    onToggle("row_sound1", [this](bool ticked) { get<Sounds>().setMusic(ticked); });
    onToggle("row_sound2", [this](bool ticked) { get<Sounds>().setEffects(ticked); });
    onToggle("row_chat", {});
    onTap("btn_save", [this] { save(); });
    onTap("btn_cancel", [this] { cancel(); });
}

void SoundInfo::onShow() {
    musicWasOn_ = get<Sounds>().musicOn();
    effectsWereOn_ = get<Sounds>().effectsOn();
    box("row_sound1").setSelected(musicWasOn_);
    box("row_sound2").setSelected(effectsWereOn_);
    // The chat box is inverted: a tick means that chat is off. `save` negates it again.
    box("row_chat").setSelected(!get<ChatSwitch>().isOn());
}

void SoundInfo::onToggle(std::string_view row, std::function<void(bool ticked)> apply) {
    // The whole row reacts to the tap, and the box is flipped here by hand. `apply` may be empty,
    // as for the chat row.
    onTap(row, [tick = Handle(box(row)), apply = std::move(apply)] {
        tick->setSelected(!tick->selected());
        if (apply) apply(tick->selected());
    });
}

CheckBox& SoundInfo::box(std::string_view row) const {
    return ui.part(row).checkBox("checkbox");
}

void SoundInfo::save() {
    get<ChatSwitch>().set(!box("row_chat").selected());
    close();
}

void SoundInfo::cancel() {
    get<Sounds>().setEffects(effectsWereOn_);
    get<Sounds>().setMusic(musicWasOn_);
    close();
}

}  // namespace game
