#pragma once

#include <memory>
#include <string>

#include "base/Module.h"
#include "engine/NativeBridge.h"

namespace game {

/// The game's calls through the native bridge. A failed call throws. Callbacks among the arguments run inside the
/// error trap, and do nothing after a restart.
class NativeLayer : public Module {
public:
    using Module::Module;

    bool isAndroid() const { return get<engine::NativeBridge>().isAndroid(); }
    bool isIos() const { return get<engine::NativeBridge>().isIos(); }

    /// The Android form. In the signature "S" is a text, "I" a whole number or a callback, "V" no result.
    std::string callNativeFunc(const std::string& className, const std::string& method,
                               engine::NativeArguments arguments, const std::string& signature);
    /// The iOS form.
    std::string callNativeFunc(const std::string& className, const std::string& method,
                               engine::NativeDictionary arguments = {});

private:
    void protect(engine::NativeArgument& argument);

    std::shared_ptr<bool> alive_ = std::make_shared<bool>();
};

}  // namespace game
