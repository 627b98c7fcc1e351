#pragma once

#include "UI/Page.h"

namespace game {

/// The map screen: where the endless battle takes place, and the way to the guardian bosses.
class Map : public Screen {
public:
    using Screen::Screen;

    void onShow();
    /// Draws the list at game entry; a refusal is not shown.
    void GetMapInfo();
    /// The next ordinary fight is fought there.
    void moveTo(Int id);
    void showChallengesLeft();

    /// The current map; the login sets it.
    Int mapid = 0;

private:
    void create() override;

    void draw();
    void drawStatusLine();
    void drawRows();
    void setItemInfo(const View& row, Int id);
    void shapeRow(const View& row, Int id) const;
    bool isTeaser(Int id) const;
};

}  // namespace game
