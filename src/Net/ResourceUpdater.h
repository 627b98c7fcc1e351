#pragma once

#include <functional>
#include <memory>
#include <string>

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

/// Fetches the version file and the package, verifies the package and installs it into the download folder. A package
/// is held in memory only, so every attempt downloads anew.
class ResourceUpdater : public Module {
public:
    using Module::Module;

    /// Abandons an update that is still running.
    void start(const ServerInfo& offer, UpdateCallbacks callbacks);

    /// The updater's own record of the resource version; "" for none.
    std::string recordedVersion() const;

private:
    struct Attempt;
    using Step = void (ResourceUpdater::*)(Attempt&, const std::string& body);

    void download(const std::string& url, Step next, std::function<void(double)> progress = {});
    void compareVersions(Attempt& attempt, const std::string& versionFile);
    void install(Attempt& attempt, const std::string& package);
    void fail(const Attempt& attempt, UpdateFailure::Kind kind, const std::string& reason);
    void record(const std::string& version);

    std::shared_ptr<Attempt> attempt_;
};

}  // namespace game
