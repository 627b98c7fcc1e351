#pragma once

namespace game {

/// How the game asks for its own end or restart; whoever runs the app does it between frames.
class Lifecycle {
public:
    enum class Wish { GoOn, Restart, Exit };

    void doExitApplication() { wish_ = Wish::Exit; }
    /// Drops every module and image and starts up again.
    void restart() { wish_ = Wish::Restart; }
    Wish wish() const { return wish_; }

private:
    Wish wish_ = Wish::GoOn;
};

}  // namespace game
