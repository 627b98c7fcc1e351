#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/Clipboard.h"

namespace engine {

enum class DeviceKind { Desktop, Android, IPhone, IPad };

/// The native side calls it on the frame loop, on a later frame.
using NativeCallback = std::function<void(const std::string&)>;
using NativeArgument = std::variant<std::string, double, NativeCallback>;
using NativeArguments = std::vector<NativeArgument>;
using NativeDictionary = std::map<std::string, NativeArgument>;

/// The way to the app's native classes. A call gives its result ("" when it has none), or nothing when it failed.
/// A desktop has no native classes and offers only the clipboard.
class NativeBridge : public Clipboard {
public:
    virtual ~NativeBridge() = default;

    virtual DeviceKind device() const = 0;
    bool isAndroid() const { return device() == DeviceKind::Android; }
    bool isIos() const { return device() == DeviceKind::IPhone || device() == DeviceKind::IPad; }

    virtual std::optional<std::string> callAndroid(const std::string& className, const std::string& method,
                                                   const NativeArguments& arguments, const std::string& signature) = 0;
    virtual std::optional<std::string> callIos(const std::string& className, const std::string& method,
                                               const NativeDictionary& arguments) = 0;
};

}  // namespace engine
