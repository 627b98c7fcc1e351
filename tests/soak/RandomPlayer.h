#pragma once

#include <deque>
#include <set>

#include "engine/Random.h"
#include "tests/support/PlayTest.h"

namespace game {

/// Plays against the stand-in by chance: taps, types, drags, waits, goes back, logs out and returns.
/// The test's parameter is the seed.
class RandomPlayer : public PlayTest, public testing::WithParamInterface<int> {
protected:
    RandomPlayer() : random_(static_cast<std::uint64_t>(GetParam())) {}

    void step();
    /// Taps its way out of every alert and dialog and into the game; false when there is no way.
    bool returnToGame();
    /// The last moves, for a failure's message.
    std::string trail() const;

    std::set<std::string> pagesSeen;

private:
    bool chance(double share) { return random_.unit() < share; }
    template <class Choices>
    const auto& pick(const Choices& choices) {
        return *std::next(std::begin(choices), random_.between(0, std::ssize(choices) - 1));
    }

    bool anythingInTheWay();
    void workAControl(bool leaving);
    void work(Node& control);
    void logInAgain();
    void note(std::string move);

    engine::Random random_;
    std::deque<std::string> trail_;
};

}  // namespace game
