/*
 * Takes the place of the native side: each call is written down as text and answered at once with
 * a prepared result. Callbacks among the arguments are set aside under the method's name and run
 * only in `poll`, once an answer for that method is there.
 */
#include "tests/support/RecordingBridge.h"

#include <algorithm>
#include <utility>

#include "base/Numbers.h"

namespace game {

std::optional<std::string> RecordingBridge::callAndroid(const std::string& className, const std::string& method,
                                                        const engine::NativeArguments& arguments,
                                                        const std::string& signature) {
    const std::string name = className + '.' + method;
    std::string shown;
    // A text "a" and a callback passed to `C.m` are recorded as `C.m("a", callback)`, followed by
    // a space and the signature.
    for (const auto& argument : arguments) shown += (shown.empty() ? "" : ", ") + take(name, argument);
    calls.push_back(name + '(' + shown + ") " + signature);
    return resultOf(name);
}

std::optional<std::string> RecordingBridge::callIos(const std::string& className, const std::string& method,
                                                    const engine::NativeDictionary& arguments) {
    const std::string name = className + '.' + method;
    std::string shown;
    for (const auto& [key, argument] : arguments)
        shown += (shown.empty() ? "" : ", ") + key + ": " + take(name, argument);
    calls.push_back(name + '{' + shown + '}');
    return resultOf(name);
}

void RecordingBridge::becomeAndroid() {
    kind = engine::DeviceKind::Android;
    results["AppActivity.getAnrdoidPlatform"] = "degp";
}

void RecordingBridge::poll() {
    std::vector<std::pair<engine::NativeCallback, std::string>> due;
    // The list is taken out whole, and callbacks still without an answer are put back in their old
    // order.
    for (Waiting& waiting : std::exchange(waiting_, {})) {
        const auto found = std::ranges::find(answers_, waiting.method, &Answer::method);
        if (found == answers_.end()) {
            waiting_.push_back(std::move(waiting));
        } else {
            due.emplace_back(std::move(waiting.callback), found->text);
            // An answer serves one callback only: two waiting on the same method need two answers,
            // and the older one gets the first.
            answers_.erase(found);
        }
    }
    // The callbacks run after both lists are settled, since one may call the bridge again and add
    // to them.
    for (const auto& [callback, text] : due) callback(text);
}

// Listing a callback also registers it, so each argument must pass through here exactly once.
std::string RecordingBridge::take(const std::string& method, const engine::NativeArgument& argument) {
    if (const auto* text = std::get_if<std::string>(&argument)) return '"' + *text + '"';
    if (const auto* number = std::get_if<double>(&argument)) return numberText(*number);
    waiting_.push_back({method, std::get<engine::NativeCallback>(argument)});
    return "callback";
}

std::optional<std::string> RecordingBridge::resultOf(const std::string& method) {
    // A method marked as failing gives no result even if one is prepared for it; the call has been
    // recorded all the same.
    if (failing.contains(method)) return std::nullopt;
    return results[method];
}

}  // namespace game
