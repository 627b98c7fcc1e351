#pragma once

#include "UI/UiModule.h"

namespace game {

/// The intro that a player without a character reads first.
class NewGuide : public UiModule {
public:
    using UiModule::UiModule;

    void show(Callback onClose) const;
};

}  // namespace game
