#pragma once

#include <array>
#include <string_view>

#include "Model/Unlocks.h"

/// The tutorial's guides.
namespace game {

/// What arms an unseen guide. All but `Event` are also armed at entry.
enum class GuideTrigger { Entry, LevelReached, EveryPlayerInfo, Event };

struct GuideRow {
    std::string_view key;
    std::string_view title;
    GuideTrigger trigger;
    Int level = 0;
    /// An icon that is placed besides the key's own.
    std::string_view secondIcon = {};
};

inline constexpr std::string_view kBossGuide = "boss";
inline constexpr std::string_view kGeneralGuideTitle = "Weitere Hilfe";

inline constexpr GuideRow kGuides[] = {
    {"battle", "Automatisches Heranzüchten", GuideTrigger::Entry},
    {"map", "Über die Map", GuideTrigger::Entry},
    {"skill", "Fähigkeiten", GuideTrigger::LevelReached, unlock::kSkills},
    {"partner", "Über Helden", GuideTrigger::LevelReached, unlock::kPartners},
    {"delequipnew", "Über Schmelzen", GuideTrigger::Event},
    {"skillupgrade", "Fähigkeitsmeisterung", GuideTrigger::Entry, unlock::kSkillMastery},
    {"skillupgradeBag", "Fähigkeit Rune Details", GuideTrigger::Entry, unlock::kSkillMastery, "item"},
    {"powerEle", "Element Details", GuideTrigger::EveryPlayerInfo, unlock::kElements},
    {"enchant", kGeneralGuideTitle, GuideTrigger::EveryPlayerInfo, unlock::kEnchanting},
    {"senior", "Verbesserte Klasse Vorstellung", GuideTrigger::EveryPlayerInfo, unlock::kSenior},
    {kBossGuide, "Besiegt", GuideTrigger::Event},
};

/// One of the tips that follow lost boss fights.
struct BossStep {
    Int level = 0;
    std::array<std::string_view, 2> icons = {};
};

inline constexpr BossStep kBossSteps[] = {
    {0, {"quickbattle"}}, {0, {"main", "shop"}}, {5}, {10}, {15, {"partner", "uppartner"}}, {15}, {20}, {20},
    {20, {"item"}},
};

/// Null for a text that is no guide's key.
constexpr const GuideRow* findGuide(std::string_view key) {
    for (const GuideRow& guide : kGuides) {
        if (guide.key == key) return &guide;
    }
    return nullptr;
}

constexpr Int guidePages(std::string_view key) {
    return key == kBossGuide ? std::ssize(kBossSteps) : 1;
}

}  // namespace game
