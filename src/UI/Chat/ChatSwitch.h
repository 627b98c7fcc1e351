#pragma once

#include "UI/UiModule.h"

namespace game {

/// The stored setting that turns the chat on and off.
class ChatSwitch : public UiModule {
public:
    using UiModule::UiModule;

    bool isOn() const;
    /// A player who has never chosen has the chat on.
    void storeDefault() const;
    /// A change is stored, and opens or closes the connection.
    void set(bool on) const;
};

}  // namespace game
