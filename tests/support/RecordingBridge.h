#pragma once

#include <set>

#include "engine/NativeBridge.h"

namespace game {

/// A native layer for any device. Methods are named "Class.method".
class RecordingBridge final : public engine::NativeBridge {
public:
    engine::DeviceKind device() const override { return kind; }
    std::optional<std::string> callAndroid(const std::string& className, const std::string& method,
                                           const engine::NativeArguments& arguments,
                                           const std::string& signature) override;
    std::optional<std::string> callIos(const std::string& className, const std::string& method,
                                       const engine::NativeDictionary& arguments) override;
    std::string clipboardText() override { return clipboard; }
    void setClipboardText(const std::string& text) override { clipboard = text; }

    /// Becomes an Android phone with the store edition.
    void becomeAndroid();
    /// Queues the text for the oldest unanswered callback of that method, also one that is yet to be handed over.
    void answer(const std::string& method, const std::string& text) { answers_.push_back({method, text}); }
    /// Once per frame: delivers the answers for callbacks handed over before this call.
    void poll();

    engine::DeviceKind kind = engine::DeviceKind::Desktop;
    std::map<std::string, std::string> results;
    std::set<std::string> failing;
    std::string clipboard;

    /// Like `Store.pay("a", 2, callback) (Ljava/lang/String;II)V` for Android and `Store.pay{url: "a"}` for iOS.
    std::vector<std::string> calls;

private:
    struct Waiting {
        std::string method;
        engine::NativeCallback callback;
    };
    struct Answer {
        std::string method;
        std::string text;
    };

    std::string take(const std::string& method, const engine::NativeArgument& argument);
    std::optional<std::string> resultOf(const std::string& method);

    std::vector<Waiting> waiting_;
    std::vector<Answer> answers_;
};

}  // namespace game
