/*
 * Swaps a folder of downloaded files as a whole, so that an interrupted change never leaves a
 * mixture. `update` fills a `.new` copy and parks the live folder as `.old` for the length of two
 * renames, while `create` reads from what is on disk how far that got, and restores or clears up.
 * The suffixes are therefore a protocol shared by both methods.
 */
#include "Net/DownloadFolder.h"

#include <filesystem>

#include "Net/Config.h"
#include "base/Log.h"
#include "base/NativeLayer.h"
#include "base/Settings.h"
#include "engine/Resources.h"
#include "engine/Storage.h"

namespace game {
namespace fs = std::filesystem;
namespace {

constexpr const char* kInstalledVersionKey = "installedVersion";
constexpr const char* kNewSuffix = ".new";
constexpr const char* kOldSuffix = ".old";
constexpr const char* kPackageSuffix = ".zip.part";

void discard(const std::string& path) {
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

}  // namespace

std::string DownloadFolder::path() const {
    return get<Settings>().dataPath("download");
}

std::string DownloadFolder::packagePath() const {
    return path() + kPackageSuffix;
}

void DownloadFolder::putFirst() {
    discard(packagePath());
    create();
    get<engine::Resources>().putFirst(path());
    cclog("realpath: {}", path());
}

void DownloadFolder::matchInstalledVersion() {
    engine::Storage& storage = get<engine::Storage>();
    if (storage.get(kInstalledVersionKey) == Config::gameVersion) return;
    deleteDownloadDir2();
    create();
    get<Config>().setDownloadedVersion(Config::gameVersion);
    get<Config>().downloadedVersion.clear();
    // Stored last, so that a start cut short before this line does the whole reset again.
    storage.set(kInstalledVersionKey, Config::gameVersion);
}

void DownloadFolder::deleteDownloadDir2() {
    if (NativeLayer& native = get<NativeLayer>(); native.isIos()) {
        native.callNativeFunc("MyPlatform", "deleteTmpDir");
        return;
    }
    // `.old` goes first: if it outlived the folder, `create` would rename it back into place.
    fs::remove_all(path() + kOldSuffix);
    fs::remove_all(path());
}

void DownloadFolder::update(const std::function<void(const std::string&)>& write) {
    const std::string copy = path() + kNewSuffix;
    const std::string old = path() + kOldSuffix;
    create();
    try {
        fs::create_directory(copy);
        fs::copy(path(), copy, fs::copy_options::recursive | fs::copy_options::skip_symlinks);
        write(copy);
        fs::rename(path(), old);
        fs::rename(copy, path());
    } catch (...) {
        create();
        throw;
    }
    discard(old);
}

void DownloadFolder::create() {
    const std::string old = path() + kOldSuffix;
    // The folder is missing while `.old` exists when the process ended between the two renames in
    // `update`; `.old` is then the whole earlier set. With both present it is a leftover.
    if (!fs::exists(path()) && fs::exists(old)) fs::rename(old, path());
    discard(old);
    discard(path() + kNewSuffix);
    fs::create_directories(path());
}

}  // namespace game
