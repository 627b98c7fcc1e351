/*
 * Filters and shortens text on its way to stderr.
 */
#include "base/Log.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace game {
namespace {

constexpr std::size_t kMostPrintedBytes = 1024;

}  // namespace

void writeLogLine(std::string_view line) {
    if (std::getenv("RUVEL_QUIET")) return;
    // Text from a server must not steer the terminal.
    std::string shown;
    // iscntrl needs a value in the unsigned char range; a negative char would be undefined
    // behaviour.
    for (const unsigned char c : line) shown += std::iscntrl(c) && c != '\n' && c != '\t' ? '?' : static_cast<char>(c);
    shown += '\n';
    std::fputs(shown.c_str(), stderr);
}

void safe_print(std::string_view text) {
    if (text.size() < kMostPrintedBytes) return writeLogLine(text);
    // A text of 1500 bytes prints 1024 and reports 476 more.
    cclog("{} ...and more {}bytes", text.substr(0, kMostPrintedBytes), text.size() - kMostPrintedBytes);
}

}  // namespace game
