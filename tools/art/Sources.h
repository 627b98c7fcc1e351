#pragma once

#include <map>
#include <string>

namespace art {

/// Reads the files of the art folder and remembers them, so that the build knows what a recipe depends on.
class Sources {
public:
    explicit Sources(std::string folder) : folder_(std::move(folder)) {}

    const std::string& read(const std::string& name);
    /// A rule in Make's syntax that has the target depend on every file read.
    std::string dependencyRule(const std::string& target) const;

private:
    std::string folder_;
    std::map<std::string, std::string> contents_;
};

void writeFile(const std::string& file, const std::string& content);

}  // namespace art
