#pragma once

#include "UI/Page.h"

namespace game {

/// The screen on which a player without a character picks class, look and name.
class ChooseJob : public Page {
public:
    using Page::Page;

    /// Builds a new screen with a random choice.
    Node& init();
    /// Logs out without a character and uncovers the login screen.
    void exitGame();

private:
    void create() override;
    void choose(Int choice);
    void describeClass() const;
    void drawName();
    void createCharacter();

    Int job_ = 0;
    Int sex_ = 0;
};

}  // namespace game
