/*
 * Builds the actions that change nodes over time. An Action is a reusable description; its `start`
 * makes a Motion, which holds the state of one run on one node. Timed does the work over a
 * duration, while Chain and Together combine other motions. A motion that finishes returns the
 * time it did not need, and a chain hands that to the next one, so that sequences do not fall
 * behind by parts of frames.
 */
#include "engine/scene/Action.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace engine {

namespace ease {

double linear(double time) {
    return time;
}

double in(double time) {
    return time * time;
}

double sineOut(double time) {
    return std::sin(time * std::numbers::pi / 2);
}

// Gives 0 at time 0 and 1 at time 1, but passes 1 on the way: at 0.5 it is already about 1.09.
double backOut(double time) {
    constexpr double kOvershoot = 1.70158;
    const double rest = time - 1;
    return rest * rest * ((kOvershoot + 1) * rest + kOvershoot) + 1;
}

}  // namespace ease

namespace action {
namespace {

/// Frame times do not add up exactly.
constexpr double kTolerance = 1e-6;

/// Runs for a fixed time. With a `stepLength` it changes something only that often.
class Timed final : public Motion {
public:
    using Step = std::function<void(double share)>;
    // An empty `step` is allowed and makes a plain wait.
    Timed(double duration, double stepLength, Step step)
        : duration_(duration), stepLength_(stepLength), step_(std::move(step)) {}

    // The last step gets exactly 1, whatever the frame times were. With a duration of 1, 0.9
    // elapsed and a frame of 0.25, it finishes and returns 0.15. A duration of 0 finishes at the
    // first call, before the division could matter.
    std::optional<double> advance(double seconds, const bool&) override {
        elapsed_ += seconds;
        const bool finished = elapsed_ >= duration_ - kTolerance;
        if (step_) step_(finished ? 1 : elapsed_ / duration_);
        return finished ? std::optional(std::max(0.0, elapsed_ - duration_)) : std::nullopt;
    }

    // Without a visible step, just the end counts. With steps of 0.5 and 1.2 elapsed, the next
    // change is 0.3 away; the tolerance counts a time just short of a step as having reached it. A
    // step length of 0 asks for every frame.
    double quietFor(bool shown) const override {
        if (!shown || !step_) return duration_ - elapsed_;
        return stepLength_ > 0 ? stepLength_ - std::fmod(elapsed_ + kTolerance, stepLength_) : 0;
    }

private:
    double duration_;
    double stepLength_;
    Step step_;
    double elapsed_ = 0;
};

/// Runs the actions one after the other, for a number of rounds or without end.
class Chain final : public Motion {
public:
    // The list is shared with the description and not changed, so several runs can use it, each
    // with its own place and rounds.
    Chain(Node& node, std::shared_ptr<const std::vector<Action>> actions, std::optional<int> rounds)
        : node_(node), actions_(std::move(actions)), rounds_(rounds) {}

    // Finishes as many actions as the time allows in one call. An empty list or a count of 0
    // returns all the time at once.
    std::optional<double> advance(double seconds, const bool& stopped) override {
        std::optional<double> atLastRound;
        while (!actions_->empty() && rounds_.value_or(1) > 0) {
            // Started only when its turn comes, so that it reads the values that the action before
            // it has left.
            if (!current_) current_ = (*actions_)[index_].start(node_);
            // `stopped` is a reference and may change during the loop. From then on no time
            // passes, and the first action that needs some ends the call.
            const auto left = current_->advance(stopped ? 0 : seconds, stopped);
            if (!left) return std::nullopt;
            seconds = *left;
            current_.reset();
            if (++index_ < actions_->size()) continue;
            index_ = 0;
            if (rounds_) --*rounds_;
            // Two ends of a round with the same time left mean that the round between them took
            // none. An endless chain would then loop here for good, so it waits for the next call.
            const bool roundTookNoTime = std::exchange(atLastRound, seconds) == seconds;
            if (rounds_ != 0 && (stopped || (!rounds_ && roundTookNoTime))) return std::nullopt;
        }
        return seconds;
    }

    double quietFor(bool shown) const override { return current_ ? current_->quietFor(shown) : 0; }

private:
    Node& node_;
    std::shared_ptr<const std::vector<Action>> actions_;
    std::optional<int> rounds_;
    std::size_t index_ = 0;
    std::unique_ptr<Motion> current_;
};

// All motions start together in the constructor, so each reads the node before the others have
// changed it.
class Together final : public Motion {
public:
    Together(Node& node, const std::vector<Action>& actions) {
        for (const Action& action : actions) motions_.push_back(action.start(node));
    }

    // Each motion gets the full time, and the least that is left over belongs to the one that
    // ended last. Durations of 1 and 3 in one frame of 4 leave 3 and 1, so 1 is returned.
    std::optional<double> advance(double seconds, const bool& stopped) override {
        double left = seconds;
        for (auto& motion : motions_) {
            if (const auto unused = motion->advance(seconds, stopped)) {
                left = std::min(left, *unused);
                motion.reset();
            }
        }
        std::erase(motions_, nullptr);
        return motions_.empty() ? std::optional(left) : std::nullopt;
    }

    double quietFor(bool shown) const override {
        double quiet = HUGE_VAL;
        for (const auto& motion : motions_) quiet = std::min(quiet, motion->quietFor(shown));
        return quiet;
    }

private:
    std::vector<std::unique_ptr<Motion>> motions_;
};

/// `prepare` reads the node's starting values and returns the step.
template <class Prepare>
Action eased(double seconds, Ease ease, Prepare prepare) {
    // `prepare` runs at each start, so runs do not share a step's state. The end bypasses the
    // ease, so that its rounding cannot miss the target.
    return {[=](Node& node) {
        return std::make_unique<Timed>(
            seconds, 0, [ease, step = prepare(node)](double share) mutable { step(share < 1 ? ease(share) : 1); });
    }};
}

// Copies of the action copy a pointer and not the whole list.
Action chain(std::vector<Action> actions, std::optional<int> rounds) {
    return {[shared = std::make_shared<const std::vector<Action>>(std::move(actions)), rounds](Node& node) {
        return std::make_unique<Chain>(node, shared, rounds);
    }};
}

/// Adds only what is new to the position, so that other moves are kept; the end is freed of summed-up rounding.
auto mover(Node& node, Vec2 offset) {
    return [&node, offset, done = 0.0](double share) mutable {
        constexpr double kGrid = 1 << 20;
        // With an offset of 100, shares of 0.25 and then 0.6 add 25 and 35. An ease that
        // overshoots gives a negative difference on its way back.
        const Vec2 next = node.position() + offset * (share - std::exchange(done, share));
        node.setPosition(share == 1 ? Vec2{std::round(next.x * kGrid), std::round(next.y * kGrid)} * (1 / kGrid)
                                    : next);
    };
}

}  // namespace

Action delay(double seconds) {
    return {[seconds](Node&) { return std::make_unique<Timed>(seconds, 0, nullptr); }};
}

// A duration of 0 makes the step run once, at the first advance.
Action call(std::function<void()> callback) {
    return tween(0, ease::linear, [callback](Node& node, double) { node.director().guarded(callback); });
}

Action removeSelf() {
    return tween(0, ease::linear, [](Node& node, double) { node.remove(); });
}

Action fadeTo(double seconds, double opacity) {
    return eased(seconds, ease::linear, [opacity](Node& node) {
        return
            [&node, opacity, from = node.opacity()](double share) { node.setOpacity(std::lerp(from, opacity, share)); };
    });
}

Action fadeIn(double seconds) {
    return fadeTo(seconds, Node::kOpaque);
}

Action fadeOut(double seconds) {
    return fadeTo(seconds, 0);
}

Action scaleTo(double seconds, double scale, Ease ease) {
    return scaleTo(seconds, {scale, scale}, ease);
}

Action scaleTo(double seconds, Vec2 scale, Ease ease) {
    return eased(seconds, ease, [scale](Node& node) {
        return [&node, scale, from = node.scale()](double share) {
            node.setScale({std::lerp(from.x, scale.x, share), std::lerp(from.y, scale.y, share)});
        };
    });
}

Action moveBy(double seconds, Vec2 offset, Ease ease) {
    return eased(seconds, ease, [offset](Node& node) { return mover(node, offset); });
}

// The offset is fixed at the start. Another move running meanwhile therefore shifts the end away
// from `position`.
Action moveTo(double seconds, Vec2 position, Ease ease) {
    return eased(seconds, ease, [position](Node& node) { return mover(node, position - node.position()); });
}

// Sets the angle from the starting one, so unlike moves, two rotations at once do not add up.
Action rotateBy(double seconds, double degrees, Ease ease) {
    return eased(seconds, ease, [degrees](Node& node) {
        return [&node, degrees, from = node.rotation()](double share) { node.setRotation(from + degrees * share); };
    });
}

Action tween(double seconds, Ease ease, std::function<void(Node&, double)> step) {
    return eased(seconds, ease, [step](Node& node) { return [&node, step](double share) { step(node, share); }; });
}

Action steps(int count, double secondsEach, std::function<void(Node&, int)> show) {
    return {[=](Node& node) {
        return std::make_unique<Timed>(count * secondsEach, secondsEach, [&node, count, show](double share) {
            // The small addition lets a time just short of a step show that step: 1.99999 gives 2.
            // At the end, share 1 would give `count`, so the index is held to the last one. `show`
            // may get the same index several times.
            show(node, std::min(count - 1, static_cast<int>(share * count + 100 * kTolerance)));
        });
    }};
}

Action sequence(std::vector<Action> actions) {
    return chain(std::move(actions), 1);
}

Action parallel(std::vector<Action> actions) {
    return {[actions = std::move(actions)](Node& node) { return std::make_unique<Together>(node, actions); }};
}

// With 0 or fewer times, the chain ends at once without starting the action.
Action repeat(Action action, int times) {
    return chain({std::move(action)}, times);
}

Action forever(Action action) {
    return chain({std::move(action)}, std::nullopt);
}

}  // namespace action
}  // namespace engine
