/*
 * Counts the tutorial pages a character has seen, per guide, in its states; the fixed guide list
 * decides which keys exist and where each count stops.
 */
#include "standin/Guides.h"

#include <algorithm>

#include "standin/Reply.h"

namespace standin {
namespace {

constexpr const char* kState = "guides";

struct Guide {
    std::string_view key;
    Int pages = 1;
};

constexpr Guide kGuides[] = {{"boss", 9},  {"battle"},      {"map"},          {"skill"},
                             {"partner"},  {"delequipnew"}, {"skillupgrade"}, {"skillupgradeBag"},
                             {"powerEle"}, {"enchant"},     {"senior"}};

}  // namespace

Value guideState(const Character& character) {
    const auto kept = character.states.find(kState);
    Value state;
    for (const Guide& guide : kGuides) {
        // A character without any stored counts reports 0 for each guide, so the reply has the
        // same keys for everyone.
        state.set(guide.key, kept == character.states.end() ? 0 : kept->second[guide.key].whole());
    }
    return state;
}

void viewGuide(Character& character, const std::string& key) {
    const auto* guide = std::ranges::find(kGuides, key, &Guide::key);
    require(guide != std::end(kGuides), "Diese Anleitung gibt es nicht.");
    Value& seen = character.states[kState];
    // Stops at the last page: boss goes from 8 to 9 and stays there.
    seen.set(key, std::min(seen[key].whole() + 1, guide->pages));
}

void markGuidesSeen(Character& character) {
    for (const Guide& guide : kGuides) character.states[kState].set(guide.key, guide.pages);
}

}  // namespace standin
