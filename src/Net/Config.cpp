/*
 * Works out the configuration address and the resource version that requests report. The version
 * is sought in memory, then in storage, and at last falls back to the app's own; a stored one is
 * kept in memory afterwards.
 */
#include "Net/Config.h"

#include "base/Settings.h"
#include "engine/Storage.h"

namespace game {
namespace {

constexpr const char* kReleasePath = "/k73/serverconfig.php";
constexpr const char* kTestPath = "/k73/serverconfig_dev.php";
constexpr const char* kDownloadedVersionKey = "downloadedVersion";

}  // namespace

std::string Config::getServerUrl() const {
    std::string host = isTest ? get<Settings>().testHost : get<Settings>().releaseHost;
    // Both paths begin with a slash, so "host/" must lose its own.
    if (host.ends_with('/')) host.pop_back();
    return host + (isTest ? kTestPath : kReleasePath);
}

std::string Config::getCurVersion() {
    if (downloadedVersion.empty()) downloadedVersion = getDownloadedVersion();
    if (downloadedVersion.empty()) return gameVersion;
    // Fills an empty store from memory; a version already stored is not overwritten.
    if (getDownloadedVersion().empty()) setDownloadedVersion(downloadedVersion);
    return downloadedVersion;
}

void Config::setDownloadedVersion(const std::string& version) {
    get<engine::Storage>().set(kDownloadedVersionKey, version);
}

std::string Config::getDownloadedVersion() const {
    return get<engine::Storage>().get(kDownloadedVersionKey);
}

}  // namespace game
