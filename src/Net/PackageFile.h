#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Files.h"

namespace game {

/// An update package on its way in: written to a file while its SHA-256 is taken. The file goes with this object.
class PackageFile {
public:
    /// In place of whatever is at the path. Throws when the file cannot be made.
    explicit PackageFile(const std::string& path);
    PackageFile(const PackageFile&) = delete;
    PackageFile& operator=(const PackageFile&) = delete;
    ~PackageFile();

    const std::string& path() const { return file_.path(); }

    /// False when the disk takes no more.
    bool append(std::string_view piece);
    /// Whether what has arrived has the digest, written in hex. Nothing can be appended after.
    bool hasSha256(std::string_view hexDigest);

private:
    struct Digest;

    engine::OutputFile file_;
    std::unique_ptr<Digest> digest_;
};

}  // namespace game
