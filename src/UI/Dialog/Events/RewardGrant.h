#pragma once

#include "Model/ItemStack.h"
#include "UI/UiModule.h"

namespace game {

/// An event's own toasts for a grant; an empty text stands for the usual one.
struct GrantTexts {
    /// With name and count.
    std::string_view item;
    /// With level, quality and slot; "{3}" is the piece's full name.
    std::string_view equipment;
    /// Takes the place of `equipment` for an artifact.
    std::string_view artifact;
    Color equipmentColor = UICommon::Green;
};

/// Books what an event has granted.
class RewardGrant : public UiModule {
public:
    using UiModule::UiModule;

    /// Books the entry and announces it, unless its id is unknown. Of a timed item the bag only takes note.
    void grant(const ItemStack& reward, const GrantTexts& texts = {}) const;

private:
    std::string noticeOf(const ItemStack& reward, const GrantTexts& texts) const;
};

}  // namespace game
