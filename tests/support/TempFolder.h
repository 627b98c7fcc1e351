#pragma once

#include <string>

namespace game {

/// A new empty folder that is deleted with this object.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& path() const { return path_; }
    std::string path(const std::string& name) const { return path_ + '/' + name; }

    /// Makes missing folders.
    void write(const std::string& name, const std::string& content) const;
    /// "" when the file is not there.
    std::string read(const std::string& name) const;
    bool has(const std::string& name) const;

private:
    std::string path_;
};

}  // namespace game
