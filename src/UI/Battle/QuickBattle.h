#pragma once

#include "UI/UiModule.h"

namespace game {

/// Two hours of fights at once, for gems. It goes around the battle loop.
class QuickBattle : public UiModule {
public:
    using UiModule::UiModule;

    void offer() const;

private:
    void buy() const;
    void explainUsedUp() const;
    void offerGemShop(const std::string& title, const Message& message) const;
};

}  // namespace game
