#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The content of a regular file; nothing when it cannot be read.
std::optional<std::string> readFile(const std::string& path);

/// Makes the folder when it is missing and tries a new file in it. The reason when that fails; nothing when it works.
std::optional<std::string> writeRefusal(const std::string& folder);

/// A file being written front to back, which only its owner may read. It is closed with this object. Every operation
/// throws on failure.
class OutputFile {
public:
    /// A new file in place of whatever is at the path; makes missing folders and follows no link.
    explicit OutputFile(const std::string& path);
    /// A new file of a free name that begins with the path.
    static OutputFile draftFor(const std::string& path);
    OutputFile(OutputFile&& other) noexcept;
    OutputFile& operator=(OutputFile&&) = delete;
    ~OutputFile();

    const std::string& path() const { return path_; }
    void write(std::string_view bytes);
    /// Returns once the content is on the disk.
    void sync();

private:
    OutputFile(int descriptor, std::string path) : descriptor_(descriptor), path_(std::move(path)) {}

    int descriptor_;
    std::string path_;
};

/// Replaces a file so that a crash leaves either the old content or the new. The new content goes into a draft beside
/// it, which `commit` moves in; a draft that is not committed is removed with this object.
class FileReplacement {
public:
    explicit FileReplacement(const std::string& path);
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;
    ~FileReplacement();

    void write(std::string_view bytes) { draft_.write(bytes); }
    void commit();

private:
    std::string path_;
    OutputFile draft_;
    bool committed_ = false;
};

/// The same in one step. Throws on failure.
void writeFileAtomically(const std::string& path, std::string_view content);

}  // namespace engine
