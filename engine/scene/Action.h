#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

class Node;

/// An action under way on one node.
class Motion {
public:
    virtual ~Motion() = default;
    /// Once it has finished, the part of `seconds` that it did not need. A callback may stop the whole action, which
    /// sets `stopped`; steps that take no time still follow.
    virtual std::optional<double> advance(double seconds, const bool& stopped) = 0;
    /// How long it can be left alone. Nobody sees the steps of a node that is not shown.
    virtual double quietFor(bool shown) const = 0;
};

/// The description of something a node does over time. It can be copied and run any number of times.
struct Action {
    std::function<std::unique_ptr<Motion>(Node&)> start;
};

/// Maps the share of time that has passed to the share of the way.
using Ease = double (*)(double);

namespace ease {
double linear(double time);
/// Starts slowly.
double in(double time);
/// Slows to a stop.
double sineOut(double time);
/// Overshoots and comes back.
double backOut(double time);
}  // namespace ease

namespace action {

Action delay(double seconds);
/// The callback runs under the director's guard.
Action call(std::function<void()> callback);
Action removeSelf();

Action fadeTo(double seconds, double opacity);
Action fadeIn(double seconds);
Action fadeOut(double seconds);
Action scaleTo(double seconds, double scale, Ease ease = ease::linear);
Action scaleTo(double seconds, Vec2 scale, Ease ease = ease::linear);
/// Moves that run at the same time add up.
Action moveBy(double seconds, Vec2 offset, Ease ease = ease::linear);
Action moveTo(double seconds, Vec2 position, Ease ease = ease::linear);
/// Positive degrees turn clockwise.
Action rotateBy(double seconds, double degrees, Ease ease = ease::linear);
/// Calls `step` with the share of the way, last with 1.
Action tween(double seconds, Ease ease, std::function<void(Node&, double)> step);
/// Calls `show` with 0 to count - 1, each for `secondsEach`.
Action steps(int count, double secondsEach, std::function<void(Node&, int)> show);

Action sequence(std::vector<Action> actions);
Action parallel(std::vector<Action> actions);
Action repeat(Action action, int times);
Action forever(Action action);

}  // namespace action
}  // namespace engine
