#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The content of a regular file; nothing when it cannot be read.
std::optional<std::string> readFile(const std::string& path);

/// Makes the folder when it is missing and tries a new file in it. The reason when that fails; nothing when it works.
std::optional<std::string> writeRefusal(const std::string& folder);

/// Replaces a file so that a crash leaves either the old content or the new. Makes missing folders; only the owner
/// may read the file. Throws on failure.
void writeFileAtomically(const std::string& path, std::string_view content);

}  // namespace engine
