#pragma once

#include "UI/Page.h"

namespace game {

/// The strip with level, gold and gems at the top of the screens that ask for it.
class MainHeader : public Page {
public:
    using Page::Page;

    // Both do nothing outside a game.
    void refreshUinfoDisplay();
    void setVisible(bool shown);

private:
    void create() override;
};

}  // namespace game
