#pragma once

#include "UI/UiModule.h"

namespace game {

/// The road from a new `App` to the update screen.
class Startup : public UiModule {
public:
    using UiModule::UiModule;

    void run();
    /// Shows the update screen, which ends in a new login screen.
    void doStartAutoUpdate();

private:
    void showIconThenStartAutoUpdate();
};

}  // namespace game
