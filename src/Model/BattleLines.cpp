/*
 * Turns the steps of a recorded fight into coloured German text. For each action, actionLine has
 * wordsOf prepare the turn counter, names and amount, then picks a helper by the action's kind to
 * arrange them into a sentence. An empty result means that the action has no line. Names come from
 * the log, skill names from the config tables.
 */
#include "Model/BattleLines.h"

#include <fmt/core.h>

#include "Model/Colors.h"
#include "Model/ConfigData.h"

namespace game {
namespace {

using engine::Color;
using engine::TextRun;
using engine::TextRuns;
using Effect = BattleAction::Effect;
using Kind = BattleAction::Kind;

constexpr Color kOwnColor{153, 102, 204};
constexpr Color kEnemyColor = UICommon::Blue2;
constexpr Color kSkillColor{85, 104, 74};

// The reason arrives in the action's skill field. An unknown number reads as an empty text, which
// skipLine turns into no line.
constexpr FixedTable<std::string_view, 2> kSkipReasons{
    {{1, "benommen, überspringen."}, {2, "gefroren, überspringen."}}};

TextRun colored(std::string_view text, Color color) {
    return {.text = std::string(text), .color = color};
}

/// The words that the lines of one action are made of.
struct Words {
    TextRun turn;
    TextRun actor;
    TextRun target;
    TextRun amount;
};

// Plain, critical and missed hits share one sentence and differ just in the ending. The caller's
// damageEnding applies to plain and suffered damage.
TextRuns useLine(const Words& words, const TextRun& skill, Effect effect, std::string_view damageEnding) {
    const auto& [turn, actor, target, amount] = words;
    const TextRun uses{" Verwend. "};
    const TextRun against{" gegen "};
    const auto hit = [&](std::string_view ending) {
        return TextRuns{words.turn,   words.actor,          uses, skill, against, words.target, {" fügt "},
                        words.amount, {std::string(ending)}};
    };
    switch (effect) {
        case Effect::Critical: return hit(" Schaden (kritisch)");
        case Effect::Miss: return hit(" Schaden (Miss)");
        case Effect::Heal:
            return {turn, actor, uses, skill, {"nach"}, target, {" und stellt wieder her "}, amount, {" LP"}};
        case Effect::Suffered: return {turn, actor, uses, skill, {"nehmen"}, amount, {std::string(damageEnding)}};
        case Effect::None: return {turn, actor, against, target, uses, skill};
        case Effect::ManaGain: return {turn, actor, uses, skill, {"Antworten"}, amount, {" MP"}};
        case Effect::ManaLoss: return {turn, actor, uses, skill, {"Veringerung"}, amount, {" MP"}};
        // The braces confine the local variable; without them the jump to the default label would
        // cross its initialisation, which C++ forbids.
        case Effect::Absorbed: {
            const TextRun absorbed{" aber es ist vom magischen Schild absorbiert und verursacht"};
            return {turn, actor, uses, skill, absorbed, amount, {" Schaden"}};
        }
        // Takes plain damage and also effect numbers that have no name.
        default: return hit(damageEnding);
    }
}

TextRuns skipLine(const Words& words, Int reason) {
    if (kSkipReasons[reason].empty()) return {};
    return {words.turn, words.actor, {" ist "}, colored(kSkipReasons[reason], kSkillColor)};
}

// With no effect there is no amount to tell, so the line leaves it out.
TextRuns stealLine(const Words& words, Effect effect) {
    if (effect == Effect::None) return {words.turn, words.actor, {"stiehlt"}, {" LP"}};
    return {words.turn, words.actor, {"stiehlt"}, words.amount, {" LP"}};
}

// Looks up both fighters, so it throws if either is absent from the log. An actor who targets
// himself is called "Er/Sie selbst". The target's colour is the opposite of the actor's and does
// not depend on the target's own role.
Words wordsOf(const BattleLog& log, const BattleAction& action, Int turn) {
    const bool own = isOwnRole(action.actor);
    const std::string target = action.target == action.actor ? "Er/Sie selbst" : log.fighter(action.target).name;
    return {.turn = colored(fmt::format("[{}]", turn), kCounterColor),
            .actor = colored(log.fighter(action.actor).name, own ? kOwnColor : kEnemyColor),
            .target = colored(target, own ? kEnemyColor : kOwnColor),
            .amount = colored(std::to_string(action.amount), UICommon::Red)};
}

}  // namespace

std::string markedName(const FighterRecord& fighter) {
    return fighter.isboss ? fighter.name + "[BOSS]" : fighter.name;
}

// Each enemy gives three runs, the last of which ends the line; without enemies the result is
// empty.
TextRuns encounterRuns(const BattleLog& log) {
    TextRuns runs;
    for (const FighterRecord& enemy : log.enemies) {
        runs.insert(runs.end(), {{fmt::format("Du hast lv.{} angetroffen ", enemy.lv)},
                                 colored(markedName(enemy), kEnemyColor),
                                 {fmt::format(" (HP:{})\n", enemy.hp)}});
    }
    return runs;
}

// A known name gets a trailing space. An id that the table lacks still gives a readable text: 777
// becomes "Unbekannte Fähigkeit777".
std::string skillCaption(const ConfigData& tables, const BattleAction& action) {
    if (action.isNormalAttack()) return "";
    const SkillRow* skill = tables.cfg_skill.find(action.skill);
    return skill ? skill->sname + " " : fmt::format("Unbekannte Fähigkeit{}", action.skill);
}

TextRuns actionLine(const ConfigData& tables, const BattleLog& log, const BattleAction& action, Int turn,
                    std::string_view damageEnding) {
    // A buff must leave before wordsOf, because its target field holds a value and not a role to
    // look up.
    if (action.kind == Kind::Buff) return {};
    // Built before the kind is examined, so even a kind without a line needs an actor and a target
    // that exist.
    const Words words = wordsOf(log, action, turn);
    switch (action.kind) {
        case Kind::Use: {
            const TextRun skill = action.isNormalAttack() ? TextRun{" Normale Attacke"}
                                                          : colored(skillCaption(tables, action), kSkillColor);
            return useLine(words, skill, action.effect, damageEnding);
        }
        case Kind::Skip: return skipLine(words, action.skill);
        case Kind::Steal:
        case Kind::Drain:
        case Kind::Leech: return stealLine(words, action.effect);
        // Silent steps and kinds without a name end here.
        default: return {};
    }
}

}  // namespace game
