#pragma once

#include "UI/View.h"

namespace game {

/// The endless text of the battle screen. Blocks enter at the bottom, push the older ones up, and are dropped soon
/// after they have left the panel. While a finger rests on it, it holds still.
class BattleText {
public:
    void attach(Node& panel);
    RichText& append(const TextRuns& runs);

private:
    void followNewest(double overflow);

    Handle<> panel_;
    bool held_ = false;
};

}  // namespace game
