#include "UI/Chat/ChatSwitch.h"

#include "UI/Chat/Chat.h"
#include "engine/Storage.h"

namespace game {
namespace {

/// Despite its name, "1" means that the chat is on.
constexpr const char* kChatKey = "disableChat";

}  // namespace

bool ChatSwitch::isOn() const {
    return tonum(get<engine::Storage>().get(kChatKey)) != 0;
}

void ChatSwitch::storeDefault() const {
    if (get<engine::Storage>().get(kChatKey).empty()) get<engine::Storage>().set(kChatKey, "1");
}

void ChatSwitch::set(bool on) const {
    if (on == isOn()) return;
    get<engine::Storage>().set(kChatKey, on ? "1" : "0");
    get<Chat>().chatSetup(on);
}

}  // namespace game
