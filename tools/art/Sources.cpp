/*
 * Reads each file once and keeps its text in a map that serves both as cache and as the list of
 * dependencies; writeFile is the plain counterpart for output.
 */
#include "tools/art/Sources.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace art {
namespace {

std::string escaped(const std::string& path) {
    std::string result;
    for (const char character : path) {
        if (character == ' ' || character == '#') result += '\\';
        result += character;
    }
    return result;
}

}  // namespace

// The reference stays valid while other files are read, as a map does not move its elements. A
// file that cannot be opened is not recorded.
const std::string& Sources::read(const std::string& name) {
    const std::string file = folder_ + "/" + name;
    if (const auto known = contents_.find(file); known != contents_.end()) return known->second;
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error("cannot read " + file);
    return contents_[file] = std::string(std::istreambuf_iterator<char>(stream), {});
}

std::string Sources::dependencyRule(const std::string& target) const {
    std::string rule = escaped(target) + ":";
    for (const auto& [file, content] : contents_) rule += " " + escaped(file);
    return rule + "\n";
}

void writeFile(const std::string& file, const std::string& content) {
    std::ofstream stream(file, std::ios::binary);
    // Flushes before the test, so that a full disk shows here and not unnoticed in the destructor.
    if (!(stream << content << std::flush)) throw std::runtime_error("cannot write " + file);
}

}  // namespace art
