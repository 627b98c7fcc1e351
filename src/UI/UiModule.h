#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "Model/Colors.h"
#include "Net/CommandChannel.h"
#include "UI/View.h"
#include "base/Module.h"
#include "base/Scheduler.h"

namespace game {

struct ConfigData;
class Page;
class User;

using Callback = std::function<void()>;

/// The sounds in res/sound.
namespace sound {
inline constexpr std::string_view kNone;
inline constexpr std::string_view kClick = "main";
inline constexpr std::string_view kCoin = "coin";
inline constexpr std::string_view kChangeEquip = "changequip";
inline constexpr std::string_view kConsolidate = "consolidate";
inline constexpr std::string_view kNewEquip = "newequip";
}  // namespace sound

/// Whether element 1 of a reply is 1.
bool succeeded(const Payload& reply);

/// Base of everything on the UI floor: the short words in which screens and dialogs are written.
/// A reply, delay or confirmation asked for here never comes once the login has ended.
class UiModule : public Module {
public:
    using Module::Module;

    User& user() const;
    const ConfigData& tables() const;
    engine::Director& director() const;

    void sendCommand(const std::string& name, ReplyHandler callback, Params params = {},
                     SendOptions options = {}) const;
    /// Runs `handler` on status 1. Any other status toasts the server's message and runs `onRefusal`.
    ReplyHandler onSuccess(ReplyHandler handler, Callback onRefusal = {}) const;
    TimerHandle after(double seconds, Callback callback) const;

    void toast(const std::string& text, Color color = UICommon::Green) const;
    /// The yes/no alert; `AlertManager` has the forms with other buttons.
    void confirm(const std::string& title, const Message& message, Callback onYes) const;
    /// The ok alert.
    void inform(const std::string& title, const Message& message, Callback onOk = {}) const;

    /// Plays while sound effects are on.
    void playEffect(std::string_view sound) const;
    /// Replaces the widget's tap handler by one that plays the sound first, and makes the widget touchable.
    void onTap(Node& widget, Callback handler, std::string_view sound = sound::kClick) const;

    /// Shows a dialog and hands the arguments to its `onShow`.
    template <class T, class... Args>
    T& showDialog(Args&&... args) const {
        return showSubDialog<T>(nullptr, std::forward<Args>(args)...);
    }
    /// The same inside a dialog or screen.
    template <class T, class... Args>
    T& showSubDialog(const Page* parent, Args&&... args) const {
        attachDialog(typeid(T), parent);
        get<T>().onShow(std::forward<Args>(args)...);
        return get<T>();
    }
    /// For a dialog that needs no arguments; spares including its header.
    void showDialog(std::string_view name) const;

    /// Brings a main screen to the front and hands the arguments to its `onShow`.
    template <class T, class... Args>
    T& switchTo(Args&&... args) const {
        raiseScreen(typeid(T));
        get<T>().onShow(std::forward<Args>(args)...);
        return get<T>();
    }
    void switchTo(std::string_view key) const;

private:
    void attachDialog(const std::type_info& type, const Page* parent) const;
    void raiseScreen(const std::type_info& type) const;
};

}  // namespace game
