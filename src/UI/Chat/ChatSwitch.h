#pragma once

#include "UI/UiModule.h"

namespace game {

/// The stored setting that turns the chat on and off.
class ChatSwitch : public UiModule {
public:
    using UiModule::UiModule;

    bool isOn() const;
    /// A change is stored, and opens or closes the connection.
    void set(bool on) const;
};

}  // namespace game
