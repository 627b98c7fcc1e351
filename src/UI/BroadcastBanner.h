#pragma once

#include <deque>

#include "UI/UiModule.h"

namespace game {

/// Shows the server's broadcasts across the top of the game screen, one at a time.
class BroadcastBanner : public UiModule {
public:
    using UiModule::UiModule;

    /// Does nothing outside a game.
    void showSystemBroadcast(const TextRuns& runs);
    /// At logout.
    void clear();

private:
    void showFirst();
    void end(const Handle<>& banner);

    /// The first entry is the one on the banner.
    std::deque<TextRuns> systemBroadcastList_;
    Handle<> banner_;
};

}  // namespace game
