/*
 * Answers for the desktop where callers may ask for a phone's native side: Android and iOS calls
 * give an empty optional, and the clipboard alone does real work.
 */
#pragma once

#include "engine/NativeBridge.h"

namespace engine {

/// The system's clipboard; every native call fails.
class DesktopBridge final : public NativeBridge {
public:
    DeviceKind device() const override { return DeviceKind::Desktop; }
    std::optional<std::string> callAndroid(const std::string&, const std::string&, const NativeArguments&,
                                           const std::string&) override {
        // Empty whatever the arguments, so a caller has to handle the missing result.
        return std::nullopt;
    }
    std::optional<std::string> callIos(const std::string&, const std::string&, const NativeDictionary&) override {
        return std::nullopt;
    }
    std::string clipboardText() override;
    void setClipboardText(const std::string& text) override;
};

}  // namespace engine
