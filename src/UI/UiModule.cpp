/*
 * Forwards the short calls of screens and dialogs to the managers that do the work, each fetched
 * from the context at the moment of use. Replies are judged by their element 1, and element 2 is
 * read as the refusal text. Dialogs and screens are looked up in the catalog, then attached or
 * raised, and only then shown.
 */
#include "UI/UiModule.h"

#include "Model/ConfigData.h"
#include "Model/User.h"
#include "UI/AlertManager.h"
#include "UI/Catalog.h"
#include "UI/DialogManager.h"
#include "UI/MessageManager.h"
#include "UI/ScreenManager.h"
#include "UI/Sounds.h"
#include "engine/scene/Director.h"

namespace game {

bool succeeded(const Payload& reply) {
    return reply.at(1).num() == 1;
}

User& UiModule::user() const {
    return get<User>();
}

const ConfigData& UiModule::tables() const {
    return get<ConfigData>();
}

engine::Director& UiModule::director() const {
    return get<engine::Director>();
}

void UiModule::sendCommand(const std::string& name, ReplyHandler callback, Params params, SendOptions options) const {
    get<CommandChannel>().sendCommand(name, std::move(callback), std::move(params), std::move(options));
}

ReplyHandler UiModule::onSuccess(ReplyHandler handler, Callback onRefusal) const {
    // The returned handler owns both callbacks but holds this module by pointer, so the module
    // must still exist when the reply comes.
    return [this, handler = std::move(handler), onRefusal = std::move(onRefusal)](const Payload& reply) {
        if (succeeded(reply)) return handler(reply);
        toast(reply.at(2).text());
        if (onRefusal) onRefusal();
    };
}

TimerHandle UiModule::after(double seconds, Callback callback) const {
    return get<Scheduler>().performWithDelayGlobal(std::move(callback), seconds);
}

void UiModule::toast(const std::string& text, Color color) const {
    get<MessageManager>().show(text, color);
}

void UiModule::confirm(const std::string& title, const Message& message, Callback onYes) const {
    get<AlertManager>().yesno(title, message, {std::move(onYes)});
}

void UiModule::inform(const std::string& title, const Message& message, Callback onOk) const {
    get<AlertManager>().ok(title, message, std::move(onOk));
}

void UiModule::playEffect(std::string_view sound) const {
    get<Sounds>().playEffect(sound);
}

void UiModule::onTap(Node& widget, Callback handler, std::string_view sound) const {
    // The sound name is copied into a string, since the caller's view need not last until a tap.
    widget.setTapHandler([this, handler = std::move(handler), sound = std::string(sound)] {
        playEffect(sound);
        handler();
    });
}

void UiModule::showDialog(std::string_view name) const {
    const CatalogEntry& entry = get<Catalog>().dialog(name);
    // No arguments are handed over on this path, so the entry is checked for needing none before
    // the dialog is attached.
    entry.requireNoArguments();
    entry.showPlain(get<DialogManager>().attach(entry, nullptr));
}

void UiModule::switchTo(std::string_view key) const {
    const CatalogEntry& entry = get<Catalog>().screen(key);
    entry.requireNoArguments();
    entry.showPlain(get<ScreenManager>().raise(entry));
}

void UiModule::attachDialog(const std::type_info& type, const Page* parent) const {
    // Only attaches; the templates that call this run onShow afterwards with their typed
    // arguments.
    get<DialogManager>().attach(get<Catalog>().entryOf(type), parent);
}

void UiModule::raiseScreen(const std::type_info& type) const {
    get<ScreenManager>().raise(get<Catalog>().entryOf(type));
}

}  // namespace game
