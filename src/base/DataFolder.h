#pragma once

#include "base/Module.h"

namespace game {

/// The app's own folder. When it refuses writes, the game plays with its shipped files, installs no update and keeps
/// its settings for this run only.
class DataFolder : public Module {
public:
    using Module::Module;

    /// At start-up: tries a write there. A refusal is logged in one line, and the settings stay in memory from then on.
    void check();
    bool writable() const { return writable_; }

private:
    bool writable_ = true;
};

}  // namespace game
