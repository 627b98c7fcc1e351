/*
 * Judges the names that characters may take and makes up free ones. Proposals go through the same
 * judgement as any other name.
 */
#include "standin/Names.h"

#include <algorithm>

#include "standin/Call.h"

namespace standin {
namespace {

// Counted in bytes, so an umlaut in UTF-8 takes two.
constexpr std::size_t kLongestName = 10;
constexpr int kMostProposals = 100;

constexpr std::array kBeginnings{"Al", "Bern", "Dag", "Ed", "Frey", "Gun", "Hel",
                                 "Is", "Kun",  "Lio", "Ra", "Sieg", "Thor"};
constexpr std::array kEndings{"rik", "mar", "win", "gard", "run", "olf", "wald", "hild", "bert", "linde", "a"};

bool isPrintable(const std::string& name) {
    // As unsigned values, the bytes of UTF-8 letters lie above the control characters; a signed
    // char could make them negative.
    const bool hasControl = std::ranges::any_of(name, [](unsigned char byte) { return byte < ' ' || byte == 0x7f; });
    return !name.empty() && !hasControl && name.front() != ' ' && name.back() != ' ';
}

}  // namespace

NameVerdict judgeName(const Call& call, const std::string& name) {
    if (name.size() > kLongestName) return NameVerdict::TooLong;
    return isPrintable(name) && !call.playerNamed(name) ? NameVerdict::Accepted : NameVerdict::Rejected;
}

std::string proposeName(Call& call) {
    // The longest combination has 9 bytes, so only names already taken are turned down. The limit
    // ends the search when few are free.
    for (int tried = 0; tried < kMostProposals; ++tried) {
        std::string name = call.random.pick(kBeginnings);
        name += call.random.pick(kEndings);
        if (judgeName(call, name) == NameVerdict::Accepted) return name;
    }
    refuse("Mir fällt kein freier Name mehr ein.");
}

}  // namespace standin
