#pragma once

namespace game {

/// What the rest of the game tells the smelter, whether or not it has been opened.
struct SmelterState {
    /// Smelting points changed elsewhere: the forge state must be fetched again.
    void setNeedRefresh() { needRefresh = true; }

    bool needRefresh = false;
};

}  // namespace game
