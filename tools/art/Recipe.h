#pragma once

#include <string>
#include <vector>

namespace art {

class Sources;

/// Builds everything that a recipe file lists into the output folder, and returns the paths of what it built.
/// A failure throws with the path of the entry at fault.
std::vector<std::string> buildRecipe(const std::string& name, Sources& sources, const std::string& outputFolder);

}  // namespace art
