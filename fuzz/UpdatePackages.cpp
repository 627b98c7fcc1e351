#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "Net/Config.h"
#include "tests/support/UpdateFixture.h"
#include "tests/support/ZipPackage.h"

namespace game {
namespace {

namespace fs = std::filesystem;

/// A fresh data folder that has taken one update, offered the input as the next package with the input's own digest.
/// Whatever the package holds, the update ends in success or in a refusal to unpack. A refusal leaves the files of
/// the first update whole; either way nothing is left beside the download folder, nothing lies outside it, and no
/// link within.
class FuzzedUpdate final : public UpdateFixture {
public:
    void takeFirstUpdate() { require(update("3.0.11", zipOf({{"res/a.txt", "first"}})) == Notes{"success"}); }

    void offer(const std::string& package) {
        const Notes notes = update("3.0.12", package);
        if (notes == Notes{"success"}) {
            require(get<Config>().getCurVersion() == "3.0.12");
        } else {
            require(notes == Notes{"failure 4"});
            require(get<Config>().getCurVersion() == "3.0.11" && resources.read("res/a.txt") == "first");
        }
        require(takeErrors().empty() && http.held.empty() && leftNothingBehind());
        const auto isIn = [](const std::string& path, const std::string& folder) {
            return path == folder || path.starts_with(folder + '/');
        };
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder.path())) {
            const std::string path = entry.path();
            require(!entry.is_symlink() && (path == settings.dataFolder || isIn(path, downloads.path()) ||
                                            isIn(path, folder.path("shipped"))));
        }
    }

private:
    static void require(bool condition) {
        if (!condition) std::abort();
    }

    void TestBody() override {}
};

}  // namespace
}  // namespace game

/// Each input writes two scratch folders with a flush per file, which a disk would make wait.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (std::filesystem::is_directory("/dev/shm")) ::setenv("TMPDIR", "/dev/shm", 0);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    game::FuzzedUpdate update;
    update.takeFirstUpdate();
    update.offer(std::string(data, data + size));
    return 0;
}
