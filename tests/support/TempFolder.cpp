/*
 * Gives a test a uniquely named folder under the system's temporary directory, with whole-file
 * access by name.
 */
#include "tests/support/TempFolder.h"

#include <cstdlib>
#include <filesystem>

#include "engine/Files.h"

namespace game {
namespace fs = std::filesystem;

TempFolder::TempFolder() : path_(fs::temp_directory_path() / "ruvel-test-XXXXXX") {
    // mkdtemp writes the chosen name over the six X in place.
    if (!::mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // The error code keeps a failed removal from throwing out of the destructor.
    fs::remove_all(path_, ignored);
}

void TempFolder::write(const std::string& name, const std::string& content) const {
    engine::writeFileAtomically(path(name), content);
}

std::string TempFolder::read(const std::string& name) const {
    return engine::readFile(path(name)).value_or("");
}

bool TempFolder::has(const std::string& name) const {
    return fs::exists(path(name));
}

}  // namespace game
