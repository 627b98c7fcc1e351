/*
 * Runs a resource update as two downloads held together by one `Attempt`: version file,
 * comparison, package, digest check, unpacking, record. `download` links the steps: it feeds the
 * pieces to a sink and then calls the next step or `fail`. `attempt_` is the lasting owner and the
 * HTTP callbacks hold weak pointers, so replacing it silences the earlier run. The version reached
 * is kept both under the updater's own key and in `Config`, and comparing the two reveals files
 * that are gone.
 */
#include "Net/ResourceUpdater.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "Net/Config.h"
#include "Net/DownloadFolder.h"
#include "Net/PackageFile.h"
#include "Net/UpdatePackage.h"
#include "base/ErrorTrap.h"
#include "base/Log.h"
#include "engine/Http.h"
#include "engine/Storage.h"

namespace game {
namespace {

using Kind = UpdateFailure::Kind;

constexpr const char* kRecordKey = "updater_current_version";
constexpr std::size_t kLongestVersion = 64;
constexpr std::size_t kLongestVersionFile = 1024;
constexpr double kPercent = 100;

/// "" when the file holds anything but one short word.
std::string versionIn(std::string_view file) {
    constexpr std::string_view kBlanks = " \t\r\n";
    // In a blank file nothing is found, so `min` cuts the view to nothing, and on the next line
    // npos + 1 wraps to 0 and keeps it empty. " 1.2.3\n" becomes "1.2.3", while "1.2 3" is refused
    // for its inner blank.
    file.remove_prefix(std::min(file.find_first_not_of(kBlanks), file.size()));
    file = file.substr(0, file.find_last_not_of(kBlanks) + 1);
    const bool isWord = std::ranges::all_of(file, [](unsigned char c) { return std::isgraph(c); });
    return std::string(isWord && file.size() <= kLongestVersion ? file : "");
}

}  // namespace

struct ResourceUpdater::Attempt {
    /// Stops the download under way; `fail` then tells why.
    bool refuse(Kind kind, std::string reason) {
        refusal = {kind, std::move(reason)};
        return false;
    }

    // A copy, as the downloads outlive the call to `start`.
    ServerInfo offer;
    UpdateCallbacks callbacks;
    std::string versionFile;
    /// What the version file named.
    std::string version;
    std::unique_ptr<PackageFile> package;
    std::optional<std::pair<Kind, std::string>> refusal;
};

void ResourceUpdater::start(const ServerInfo& offer, UpdateCallbacks callbacks) {
    if (recordedVersion().empty()) record(Config::gameVersion);
    get<Config>().downloadedVersion = recordedVersion();
    // Replacing the pointer lets go of the earlier attempt, and its package file goes with it.
    // This comes before the new attempt opens a package at the same path.
    attempt_ = std::make_shared<Attempt>(Attempt{.offer = offer, .callbacks = std::move(callbacks)});
    const auto keep = [](Attempt& attempt, std::string_view piece) {
        attempt.versionFile.append(piece);
        // The piece that takes the total past 1024 bytes stops the download, so an endless reply
        // cannot fill the memory.
        return attempt.versionFile.size() <= kLongestVersionFile ||
               attempt.refuse(Kind::BadOffer, "the version file is too long");
    };
    download(offer.updateVersion, keep, &ResourceUpdater::compareVersions);
}

std::string ResourceUpdater::recordedVersion() const {
    return get<engine::Storage>().get(kRecordKey);
}

void ResourceUpdater::download(const std::string& url, Piece piece, Step next, Progress progress) {
    const std::weak_ptr<Attempt> running = attempt_;
    // An abandoned download ends at its next piece.
    const auto sink = [running, piece](std::string_view bytes) {
        const std::shared_ptr<Attempt> attempt = running.lock();
        return attempt && piece(*attempt, bytes);
    };
    const auto completion = [this, next, running](const engine::HttpResult& result) {
        // Held for the whole step, so that `attempt` stays valid even if a callback calls `start`
        // and replaces `attempt_`.
        const std::shared_ptr<Attempt> attempt = running.lock();
        if (!attempt) return;
        get<ErrorTrap>().run([&] {
            // The refusal is tested first, because it tells why the sink stopped the download,
            // which the HTTP result cannot.
            if (attempt->refusal) return fail(*attempt, attempt->refusal->first, attempt->refusal->second);
            if (!result.ok) return fail(*attempt, Kind::Network, result.failure);
            (this->*next)(*attempt);
        });
    };
    const auto showProgress = [running, progress](double share) {
        if (const std::shared_ptr<Attempt> attempt = running.lock(); attempt && progress) progress(*attempt, share);
    };
    get<engine::Http>().get(url, sink, completion, showProgress);
}

void ResourceUpdater::compareVersions(Attempt& attempt) {
    attempt.version = versionIn(attempt.versionFile);
    if (attempt.version.empty()) return fail(attempt, Kind::BadOffer, "the version file names no version");

    // With "1.4" in the file, the record and `Config` there is nothing to do. If only `Config`
    // differs, the record is cleared and the package is fetched again.
    if (attempt.version == recordedVersion()) {
        if (get<Config>().getDownloadedVersion() == attempt.version) return attempt.callbacks.onNoNewVersion();
        // The record outlived its files, as it does when a new app version empties the download folder.
        record("");
    }
    try {
        attempt.package = std::make_unique<PackageFile>(get<DownloadFolder>().packagePath());
    } catch (const std::runtime_error& error) {
        return fail(attempt, Kind::Unpacking, error.what());
    }
    const auto keep = [](Attempt& attempt, std::string_view piece) {
        return attempt.package->append(piece) || attempt.refuse(Kind::Unpacking, "the package cannot be written");
    };
    const auto showProgress = [this](Attempt& attempt, double share) {
        get<ErrorTrap>().run([&] { attempt.callbacks.onProgress(wholePart(share * kPercent)); });
    };
    // Only this download reports progress; a share of 0.25 reaches the callback as 25.
    download(attempt.offer.updateZip, keep, &ResourceUpdater::install, showProgress);
}

void ResourceUpdater::install(Attempt& attempt) {
    if (!attempt.package->hasSha256(attempt.offer.updateSha256)) {
        return fail(attempt, Kind::Integrity, "the package does not have the offered digest");
    }
    try {
        // Unpacking goes into the copy, so a throw leaves the live folder as it was. Filesystem
        // errors derive from `std::runtime_error` too and end in the same catch.
        get<DownloadFolder>().update([&](const std::string& folder) { unpackZip(attempt.package->path(), folder); });
    } catch (const std::runtime_error& error) {
        return fail(attempt, Kind::Unpacking, error.what());
    }
    attempt.package.reset();
    // The files are in place before either record changes. If the process ends between the two,
    // the records differ and `compareVersions` downloads anew.
    record(attempt.version);
    get<Config>().downloadedVersion = attempt.version;
    get<Config>().setDownloadedVersion(attempt.version);
    attempt.callbacks.onSuccess();
}

void ResourceUpdater::fail(Attempt& attempt, Kind kind, const std::string& reason) {
    cclog("resource update failed: {}", reason);
    // Removes the package file before the callback, which may start the next attempt.
    attempt.package.reset();
    // The client must not go on claiming a recorded version whose files may be gone.
    get<Config>().downloadedVersion = get<Config>().getDownloadedVersion();
    attempt.callbacks.onFailure({kind, Value::object({{"code", static_cast<Int>(kind)},
                                                      {"reason", reason},
                                                      {"version", attempt.version},
                                                      {"updateVersion", attempt.offer.updateVersion},
                                                      {"updateZip", attempt.offer.updateZip}})});
}

void ResourceUpdater::record(const std::string& version) {
    get<engine::Storage>().set(kRecordKey, version);
}

}  // namespace game
