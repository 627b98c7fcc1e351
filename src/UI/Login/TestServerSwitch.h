#pragma once

#include "UI/UiModule.h"

namespace game {

/// The way to the test servers, hidden on the version label: tap it twice, type a passcode into the invisible box
/// beside it, and tap it again.
class TestServerSwitch : public UiModule {
public:
    using UiModule::UiModule;

    void wire(const View& loginScreen);

private:
    void countTap(TextField& passcode);
    void switchToTestServers();

    Int testClickCount_ = 0;
};

}  // namespace game
