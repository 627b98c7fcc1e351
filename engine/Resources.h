#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The resource search path. A path that is absolute or climbs with ".." finds nothing, so a name from a server
/// cannot leave the roots.
class Resources {
public:
    /// Earlier roots win.
    explicit Resources(std::vector<std::string> roots) : roots_(std::move(roots)) {}
    /// The resources that the build put beside the running program.
    static Resources besideProgram();

    void putFirst(const std::string& root);

    /// The full path of a file that is wanted; one that is not there is remembered as missing.
    std::optional<std::string> find(std::string_view path);
    /// The content of a file; throws when it is missing.
    std::string read(std::string_view path);

    const std::set<std::string, std::less<>>& missing() const { return missing_; }

private:
    std::vector<std::string> roots_;
    std::set<std::string, std::less<>> missing_;
};

}  // namespace engine
