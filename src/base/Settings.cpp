/*
 * Builds paths inside the data folder, refusing an empty one, which would yield "/name".
 */
#include "base/Settings.h"

#include <stdexcept>

namespace game {

std::string Settings::dataPath(const std::string& name) const {
    if (dataFolder.empty()) throw std::logic_error("no data folder is set");
    return dataFolder + '/' + name;
}

}  // namespace game
