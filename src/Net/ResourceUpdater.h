#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Net/ServerInfo.h"
#include "base/Module.h"

namespace game {

struct UpdateFailure {
    /// The numbers are the codes shown to the player.
    enum class Kind { Network = 1, BadOffer = 2, Integrity = 3, Unpacking = 4 };

    Int code() const { return static_cast<Int>(kind); }

    Kind kind;
    /// What was tried and what went wrong, for "errorLog".
    Value log;
};

/// An update ends in exactly one of the last three, on a later frame and inside the error trap.
struct UpdateCallbacks {
    std::function<void(Int percent)> onProgress;
    /// The files are in place and `Config` has the version reached.
    std::function<void()> onSuccess;
    /// The version file names the version that is installed.
    std::function<void()> onNoNewVersion;
    std::function<void(const UpdateFailure&)> onFailure;
};

/// Fetches the version file and the package, verifies the package and installs it into the download folder. The
/// package is written beside that folder while it arrives, and is removed when the attempt ends, so every attempt
/// downloads anew.
class ResourceUpdater : public Module {
public:
    using Module::Module;

    /// Abandons an update that is still running.
    void start(const ServerInfo& offer, UpdateCallbacks callbacks);

    /// The updater's own record of the resource version; "" for none.
    std::string recordedVersion() const;

private:
    struct Attempt;
    /// Takes a piece of the download; false stops it.
    using Piece = std::function<bool(Attempt&, std::string_view)>;
    using Step = void (ResourceUpdater::*)(Attempt&);
    using Progress = std::function<void(Attempt&, double share)>;

    void download(const std::string& url, Piece piece, Step next, Progress progress = {});
    void compareVersions(Attempt& attempt);
    void install(Attempt& attempt);
    void fail(Attempt& attempt, UpdateFailure::Kind kind, const std::string& reason);
    void record(const std::string& version);

    std::shared_ptr<Attempt> attempt_;
};

}  // namespace game
