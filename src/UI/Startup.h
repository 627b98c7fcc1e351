#pragma once

#include "UI/UiModule.h"

namespace game {

/// The road from a new `App` to the update screen.
class Startup : public UiModule {
public:
    using UiModule::UiModule;

    void run();
};

}  // namespace game
