#pragma once

#include "base/Numbers.h"

namespace game {

/// Counts the logouts. Whatever waits (a reply, a timer, a confirmation) notes the generation it was begun under and
/// is dropped when that has ended.
class LoginGeneration {
public:
    Int current() const { return current_; }
    bool hasEnded(Int generation) const { return generation != current_; }
    /// Called at logout, before anything is begun for the next login.
    void end() { ++current_; }

private:
    Int current_ = 0;
};

}  // namespace game
