/*
 * Drives the resource updater from its offer to its end and turns its callbacks into notes. The
 * constructor puts the shipped file in place before the start-up runs; a test can call startUp
 * again to act out a restart.
 */
#include "tests/support/UpdateFixture.h"

#include <filesystem>

#include "Net/ResourceUpdater.h"
#include "tests/support/ZipPackage.h"

namespace game {
namespace fs = std::filesystem;

UpdateFixture::UpdateFixture() {
    folder.write("shipped/res/a.txt", "shipped");
    startUp();
}

void UpdateFixture::startUp() {
    downloads.putFirst();
    downloads.matchInstalledVersion();
}

void UpdateFixture::start(const std::string& digest) {
    get<ResourceUpdater>().start(
        {.updateVersion = "http://files/version", .updateZip = "http://files/zip", .updateSha256 = digest},
        {.onProgress = [this](Int percent) { note(std::to_string(percent) + "%"); },
         .onSuccess = noting("success"),
         .onNoNewVersion = noting("no new version"),
         .onFailure = [this](const UpdateFailure& failure) { note("failure " + std::to_string(failure.code())); }});
}

RuntimeFixture::Notes UpdateFixture::update(const std::string& version, const std::string& package,
                                            std::optional<std::string> digest) {
    // An empty digest still counts as given; only nullopt is replaced by the package's own.
    start(digest.value_or(sha256Of(package)));
    // The version must be answered before the package, in the order the updater asks for them.
    http.reply(version);
    http.reply(package);
    return takeNotes();
}

bool UpdateFixture::leftNothingBehind() const {
    // Both checks are needed: a single entry could be a stray file instead of the download folder.
    return std::distance(fs::directory_iterator(settings.dataFolder), {}) == 1 && fs::is_directory(downloads.path());
}

}  // namespace game
