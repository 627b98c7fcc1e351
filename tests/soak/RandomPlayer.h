#pragma once

#include <deque>
#include <map>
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
    bool errorsAllowed = false;

private:
    using Controls = std::map<std::string, std::vector<Node*>>;
    struct Move {
        std::string from;
        std::string control;
    };

    bool chance(double share) { return random_.unit() < share; }
    template <class Choices>
    const auto& pick(const Choices& choices) {
        return *std::next(std::begin(choices), random_.between(0, std::ssize(choices) - 1));
    }

    void relaunchIfEnded();
    std::string place();
    Controls controlsInFront();
    void rememberTheWayHere();
    bool anythingInTheWay();
    void workAControl(bool leaving);
    void work(Node& control);
    void logInAgain();
    void note(std::string move);

    engine::Random random_;
    std::deque<std::string> trail_;
    std::set<std::string> tried_;
    std::map<std::string, Move> wayTo_;
    Move lastMove_;
};

}  // namespace game
