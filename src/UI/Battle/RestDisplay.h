#pragma once

#include "UI/View.h"

namespace game {

/// What the arena shows between two fights: the countdown, and a badge that says what comes next.
class RestDisplay {
public:
    RestDisplay() = default;
    explicit RestDisplay(View screen) : screen_(std::move(screen)) {}

    /// One second of a rest. `queuedBadge` announces the fight that is queued, and is null when none is.
    void show(Int secondsLeft, const char* queuedBadge);
    void clear();

private:
    void updateBadge(Int secondsLeft, const char* queuedBadge);
    Node& addSign(const std::string& path, Vec2 offset) const;

    View screen_;
    bool announced_ = false;
    bool searching_ = false;
};

}  // namespace game
