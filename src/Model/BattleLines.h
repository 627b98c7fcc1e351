#pragma once

#include <string_view>

#include "Model/BattleLog.h"
#include "engine/TextRun.h"

/// The running commentary of a fight, in colours for parchment.
namespace game {

struct ConfigData;

inline constexpr engine::Color kCounterColor{255, 128, 0};

// How a line of plain damage ends.
inline constexpr std::string_view kLiveDamageEnding = " Schaden hinzu ";
inline constexpr std::string_view kReplayDamageEnding = " Schaden hinzu";

/// The name with the mark of a boss, if it is one.
std::string markedName(const FighterRecord& fighter);
/// One line for each enemy.
engine::TextRuns encounterRuns(const BattleLog& log);
/// The name of the skill that an action uses; empty for the normal attack.
std::string skillCaption(const ConfigData& tables, const BattleAction& action);

/// The line of an action in a turn counted from 1, with the names that stand in the log; empty when the action has no
/// line. Throws when it names a fighter who is not there.
engine::TextRuns actionLine(const ConfigData& tables, const BattleLog& log, const BattleAction& action, Int turn,
                            std::string_view damageEnding = kLiveDamageEnding);

}  // namespace game
