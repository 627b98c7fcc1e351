#include "Net/ResourceUpdater.h"

#include <algorithm>
#include <cctype>

#include "Net/Config.h"
#include "Net/DownloadFolder.h"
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
constexpr double kPercent = 100;

/// "" when the file holds anything but one short word.
std::string versionIn(std::string_view file) {
    constexpr std::string_view kBlanks = " \t\r\n";
    file.remove_prefix(std::min(file.find_first_not_of(kBlanks), file.size()));
    file = file.substr(0, file.find_last_not_of(kBlanks) + 1);
    const bool isWord = std::ranges::all_of(file, [](unsigned char c) { return std::isgraph(c); });
    return std::string(isWord && file.size() <= kLongestVersion ? file : "");
}

}  // namespace

struct ResourceUpdater::Attempt {
    ServerInfo offer;
    UpdateCallbacks callbacks;
    /// What the version file named.
    std::string version;
};

void ResourceUpdater::start(const ServerInfo& offer, UpdateCallbacks callbacks) {
    if (recordedVersion().empty()) record(Config::gameVersion);
    get<Config>().downloadedVersion = recordedVersion();
    attempt_ = std::make_shared<Attempt>(Attempt{offer, std::move(callbacks)});
    download(offer.updateVersion, &ResourceUpdater::compareVersions);
}

std::string ResourceUpdater::recordedVersion() const {
    return get<engine::Storage>().get(kRecordKey);
}

void ResourceUpdater::download(const std::string& url, Step next, std::function<void(double)> progress) {
    const auto completion = [this, next, running = std::weak_ptr(attempt_)](const engine::HttpResult& result) {
        const std::shared_ptr<Attempt> attempt = running.lock();
        if (!attempt) return;
        get<ErrorTrap>().run([&] {
            if (!result.ok) return fail(*attempt, Kind::Network, result.failure);
            (this->*next)(*attempt, result.body);
        });
    };
    get<engine::Http>().get(url, completion, std::move(progress));
}

void ResourceUpdater::compareVersions(Attempt& attempt, const std::string& versionFile) {
    attempt.version = versionIn(versionFile);
    if (attempt.version.empty()) return fail(attempt, Kind::BadOffer, "the version file names no version");

    if (attempt.version == recordedVersion()) {
        if (get<Config>().getDownloadedVersion() == attempt.version) return attempt.callbacks.onNoNewVersion();
        // The record outlived its files, as it does when a new app version empties the download folder.
        record("");
    }
    download(attempt.offer.updateZip, &ResourceUpdater::install,
             [this, running = std::weak_ptr(attempt_)](double share) {
                 const std::shared_ptr<Attempt> current = running.lock();
                 if (current) get<ErrorTrap>().run([&] { current->callbacks.onProgress(wholePart(share * kPercent)); });
             });
}

void ResourceUpdater::install(Attempt& attempt, const std::string& package) {
    if (!hasSha256(package, attempt.offer.updateSha256)) {
        return fail(attempt, Kind::Integrity, "the package does not have the offered digest");
    }
    try {
        get<DownloadFolder>().update([&](const std::string& folder) { unpackZip(package, folder); });
    } catch (const std::runtime_error& error) {
        return fail(attempt, Kind::Unpacking, error.what());
    }
    record(attempt.version);
    get<Config>().downloadedVersion = attempt.version;
    get<Config>().setDownloadedVersion(attempt.version);
    attempt.callbacks.onSuccess();
}

void ResourceUpdater::fail(const Attempt& attempt, Kind kind, const std::string& reason) {
    cclog("resource update failed: {}", reason);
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
