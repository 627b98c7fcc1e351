/*
 * Both forms of the call wrap the callbacks among their arguments, hand everything to the bridge
 * and turn a missing result into an exception that names the class and method. The wrapping ties
 * each callback to this layer's lifetime through a weak pointer, so a callback that outlives the
 * layer does nothing.
 */
#include "base/NativeLayer.h"

#include <fmt/core.h>

#include <stdexcept>

#include "base/ErrorTrap.h"

namespace game {
namespace {

// Only S is expanded and other characters pass unchanged, so "SIV" becomes "Ljava/lang/String;IV".
std::string androidSignature(const std::string& shortForm) {
    std::string signature;
    for (const char type : shortForm) signature += type == 'S' ? "Ljava/lang/String;" : std::string(1, type);
    return signature;
}

}  // namespace

std::string NativeLayer::callNativeFunc(const std::string& className, const std::string& method,
                                        engine::NativeArguments arguments, const std::string& signature) {
    for (auto& argument : arguments) protect(argument);
    const std::string fullSignature = androidSignature(signature);
    if (auto result = get<engine::NativeBridge>().callAndroid(className, method, arguments, fullSignature))
        return *result;
    throw std::runtime_error(fmt::format("native call error:{}:{}:aaa:{}", className, method, fullSignature));
}

std::string NativeLayer::callNativeFunc(const std::string& className, const std::string& method,
                                        engine::NativeDictionary arguments) {
    for (auto& [key, argument] : arguments) protect(argument);
    if (auto result = get<engine::NativeBridge>().callIos(className, method, arguments)) return *result;
    throw std::runtime_error(fmt::format("native call error:{}:{}:aaa", className, method));
}

void NativeLayer::protect(engine::NativeArgument& argument) {
    auto* callback = std::get_if<engine::NativeCallback>(&argument);
    if (!callback) return;
    *callback = [this, alive = std::weak_ptr(alive_), inner = std::move(*callback)](const std::string& text) {
        // The check has to come before `get`, which goes through `this`, a dangling pointer once
        // the layer and its `alive_` are gone.
        if (!alive.expired()) get<ErrorTrap>().run([&] { inner(text); });
    };
}

}  // namespace game
