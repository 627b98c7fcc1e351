#include "UI/Dialog/Shell/SoundInfo.h"

#include "UI/Sounds.h"
#include "engine/Storage.h"

namespace game {
namespace {

/// Despite its name, "1" means that the chat is on.
constexpr const char* kChatKey = "disableChat";

bool chatIsOn(const engine::Storage& storage) {
    return tonum(storage.get(kChatKey)) != 0;
}

}  // namespace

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
    box("row_chat").setSelected(!chatIsOn(get<engine::Storage>()));
}

void SoundInfo::onToggle(std::string_view row, std::function<void(bool ticked)> apply) {
    onTap(row, [tick = Handle(box(row)), apply = std::move(apply)] {
        tick->setSelected(!tick->selected());
        if (apply) apply(tick->selected());
    });
}

CheckBox& SoundInfo::box(std::string_view row) const {
    return ui.part(row).checkBox("checkbox");
}

void SoundInfo::save() {
    const bool chatOn = !box("row_chat").selected();
    if (chatOn != chatIsOn(get<engine::Storage>())) {
        get<engine::Storage>().set(kChatKey, chatOn ? "1" : "0");
        // SEAM(chat): the chat panel's chatSetup(chatOn)
    }
    close();
}

void SoundInfo::cancel() {
    get<Sounds>().setEffects(effectsWereOn_);
    get<Sounds>().setMusic(musicWasOn_);
    close();
}

}  // namespace game
