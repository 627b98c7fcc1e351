#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "Net/UpdatePackage.h"
#include "tests/support/TempFolder.h"

/// The input is an update package. Unpacking may refuse it, but nothing may appear beside the target, and no link.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace fs = std::filesystem;
    const game::TempFolder folder;
    const std::string target = folder.path("a/b/download");
    fs::create_directories(target);
    try {
        game::unpackZip(std::string(data, data + size), target);
    } catch (const std::runtime_error&) {
    }
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder.path())) {
        const std::string path = entry.path();
        if (entry.is_symlink() || !(path.starts_with(target) || target.starts_with(path))) std::abort();
    }
    return 0;
}
