#pragma once

#include "UI/UiModule.h"

namespace game {

/// The gift dialog's bar of today's activity points, with its four chests.
class ActivityChests : public UiModule {
public:
    using UiModule::UiModule;

    /// In `states`, chest k is element k + 1.
    void show(Int points, const Value& states);
    /// Claims the chest of that threshold, or with 0 all that have been reached.
    void getGiftAll(Int threshold = 0) const;

private:
    void setDevoteGift(const Value& states) const;
    void drawChest(Int number, bool claimed) const;
    void showContents(Int number) const;
    void hideContents() const;
    const View& ui() const;

    Int total_ = 0;
};

}  // namespace game
