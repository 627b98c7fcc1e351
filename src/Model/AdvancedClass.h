#pragma once

#include <array>
#include <string>

#include "Model/EquipSheet.h"
#include "Model/Ids.h"

/// The advanced classes, their missions and the class medal.
namespace game {

struct ConfigData;
struct SkillRow;

/// The state of "getUserSeniorTask1" while no class has been chosen.
inline constexpr Int kSeniorChoiceOpen = 2;
inline constexpr Int kSeniorsPerClass = 2;

/// The advanced class in row 1 or 2 of a class's choice.
constexpr Int seniorOf(Int job, Int row) {
    return kJobMage + (job - 1) * kSeniorsPerClass + row;
}

std::string seniorImage(Int senior);
std::string seniorMotto(Int senior);
std::string medalTitle(Int senior);

/// Bosses defeated, smelting points gathered, the sky tower climbed.
using MissionCounts = std::array<Int, 3>;
inline constexpr MissionCounts kMissionTargets{80, 30000, 1};

struct SeniorTaskRecord {
    Int senior = 0;
    MissionCounts tasks{};

    static SeniorTaskRecord from(const Value& record);
    Value toValue() const;
};

/// By ascending id.
SkillSet medalSkills(const ConfigData& config, Int senior);
/// "Schaden+5%"
std::string medalEffectText(const ConfigData& config, const SkillRow& skill);

/// The medal experience on the way to the next star; at the last star, the full way to it.
struct MedalProgress {
    Int gathered = 0;
    Int needed = 1;

    static MedalProgress of(Int stars, Int experience);
    bool complete() const { return gathered >= needed; }
};

}  // namespace game
