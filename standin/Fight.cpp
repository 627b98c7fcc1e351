/*
 * Turns two sides of fighters into a fight log with a result and a playing time. fighterOf and
 * partyOf derive the fighters from a character; fight then builds an Arena, which copies health
 * and mana into Combatants and leaves the Fighters as they were. Each action goes from playTurn
 * through act to a skill, a normal attack or a skip. setBuff and note write the records into one
 * shared list, which playTurn takes over after each actor.
 */
#include "standin/Fight.h"

#include <algorithm>

#include "Model/Skills.h"
#include "standin/Companions.h"
#include "standin/Reply.h"

namespace standin {
namespace {

// First role numbers of the two sides. isOwn tells them apart by the second number, so an own side
// must stay below eleven fighters.
constexpr Int kOwnRoles = 10;
constexpr Int kEnemyRoles = 20;
constexpr Int kMostTurns = 12;

constexpr Int kKindAttack = 1;
constexpr Int kKindSkip = 2;
constexpr Int kKindBuff = 1001;
constexpr Int kEffectDamage = 1;
constexpr Int kEffectCritical = 2;
constexpr Int kEffectMiss = 3;
constexpr Int kEffectHeal = 4;
constexpr Int kEffectNone = 6;
constexpr Int kNormalAttack = 1;
constexpr Int kWeakens = 1;
constexpr Int kStrengthens = 2;

constexpr Int kNormalAttacksPerRotation = 2;
constexpr double kSkillFactor = 1.4;
constexpr double kSkillFactorPerGrade = 0.1;
constexpr Int kBuffTurns = 3;
constexpr double kBuffEffect = 0.25;

constexpr double kSweepFactor = 0.65;
/// Keeps a fight between players about as short as one against monsters.
constexpr double kDuelFactor = 1.7;
constexpr double kHealedShare = 0.15;
constexpr double kStunChance = 0.35;

// The tables tell these kinds apart only in their descriptions. Any other skill strikes one enemy.
constexpr std::array<Int, 9> kSweepingSkills{24, 26, 28, 102, 107, 108, 202, 302, 308};
constexpr std::array<Int, 3> kHealingSkills{105, 205, 305};
constexpr Int kStunned = 1;
constexpr Int kFrozen = 2;
/// The reason for skipping an action, by the buff that causes it.
constexpr FixedTable<Int, 3> kStuns{{{104, kStunned}, {204, kStunned}, {303, kFrozen}}};

constexpr double kBaseCritFactor = 1.8;
constexpr double kMostDodgeChance = 0.15;

// Buffs for a property and for its booster are summed, then applied once. Critical damage comes
// straight from the sheet, without buffs.
Fighter fighterFrom(const AttributeSheet& sheet, Int level, const std::vector<BuffRecord>& buffs) {
    const auto value = [&](Int property) {
        double boost = 0;
        for (const BuffRecord& buff : buffs) {
            if (buff.bpvalue == property || buff.bpvalue == boosterOf(property)) boost += buff.bvalue;
        }
        return boosted(sheet.value(property), boost);
    };
    // A rating gives its share by the rule that the attribute sheet shows.
    const auto share = [&](Int property) {
        // Stays below 1 however high the rating. At level 10 the added number is 3 * 10 * 11 + 50
        // = 380, so a rating of 380 gives one half, and the same rating is worth less at higher
        // levels.
        const double rating = value(property);
        return rating / (rating + 3 * level * (level + 1) + 50);
    };
    return {.level = level,
            .hp = value(kPropHp),
            .mp = value(kPropMp),
            .minDamage = value(kPropMinDamage),
            .maxDamage = value(kPropMaxDamage),
            .protection = share(kPropArmor),
            .critChance = share(kPropCritical),
            .critFactor = kBaseCritFactor + sheet.value(kPropCriticalDamage) / kHundredPercent,
            .dodgeChance = std::min(share(kPropEvasion), kMostDodgeChance)};
}

bool isAmong(const SkillRow& skill, std::span<const Int> baseIds) {
    return std::ranges::count(baseIds, baseSkill(skill.sid)) > 0;
}

Value recordsOf(const Side& side) {
    Value records = Value::list();
    for (const Fighter& fighter : side) {
        records.push(Value::object({{"name", fighter.name},
                                    {"lv", fighter.level},
                                    {"hp", fighter.hp},
                                    {"mp", fighter.mp},
                                    {"isboss", fighter.boss ? 1 : 0},
                                    {"picindex", fighter.picture},
                                    {"job", fighter.job},
                                    {"sex", fighter.sex}}));
    }
    return records;
}

/// A fighter as the fight goes on.
struct Combatant {
    // Points into the side given to Arena, which must therefore outlive it.
    const Fighter* fighter;
    Int role;
    Int hp;
    Int mp;
    Int actions = 0;
    std::map<Int, Int> buffs;  ///< The turns left, by buff id.

    bool isOwn() const { return role < kEnemyRoles; }
};

class Arena {
public:
    Arena(const Side& own, const Side& enemies, const ConfigData& tables, Random& random)
        : tables_(tables), random_(random) {
        // The own side enters first, so it acts first in every turn.
        enter(own, kOwnRoles);
        enter(enemies, kEnemyRoles);
    }

    bool stands(bool ownSide) { return firstStanding(ownSide) != nullptr; }

    Int seconds() const { return seconds_; }

    /// Lets everyone who stands act once and returns their role entries.
    Value playTurn() {
        Value entries = Value::list();
        for (Combatant& actor : combatants_) {
            // A fighter may have fallen earlier in this turn. As an opponent must stand too, act
            // and the methods it calls can dereference firstStanding.
            if (actor.hp <= 0 || !stands(!actor.isOwn())) continue;
            act(actor);
            entries.push(Value::object({{"log", std::exchange(actions_, {})}}));
        }
        return entries;
    }

private:
    void enter(const Side& side, Int role) {
        for (const Fighter& fighter : side) combatants_.push_back({&fighter, role++, fighter.hp, fighter.mp});
    }

    Combatant* firstStanding(bool ownSide) {
        const auto found = std::ranges::find_if(
            combatants_, [ownSide](const Combatant& one) { return one.isOwn() == ownSide && one.hp > 0; });
        return found == combatants_.end() ? nullptr : &*found;
    }

    void act(Combatant& actor) {
        // A copy, since the loop at the end changes actor.buffs through setBuff. It also keeps a
        // buff gained by this action from losing a turn at once.
        const std::map<Int, Int> buffs = actor.buffs;
        const auto stun = std::ranges::find_if(buffs, [](const auto& buff) { return kStuns[buff.first] != 0; });
        // A stunned fighter does not reach nextSkill, so neither its place in the rotation nor its
        // mana moves.
        const SkillRow* skill = stun == buffs.end() ? nextSkill(actor) : nullptr;
        if (stun != buffs.end()) {
            note(kKindSkip, actor, kStuns[stun->first], actor, kEffectNone, 0);
        } else if (skill) {
            use(*skill, actor);
        } else {
            attack(actor, *firstStanding(!actor.isOwn()));
        }
        for (const auto& [buff, turns] : buffs) {
            // If the skill has just renewed its buff, the copied count is out of date: with 1 turn
            // left, writing 0 would erase the fresh 3.
            if (!skill || skill->buffid != buff) setBuff(actor, buff, turns - 1);
        }
    }

    void attack(const Combatant& actor, Combatant& target) {
        // Only normal attacks can miss; skills go to strike without this draw.
        if (random_.chance(target.fighter->dodgeChance)) {
            note(kKindAttack, actor, kNormalAttack, target, kEffectMiss, 0);
        } else {
            strike(actor, target, kNormalAttack, 1);
        }
    }

    void use(const SkillRow& skill, Combatant& actor) {
        // Tested first, so a healing skill applies no buff. The record names the full amount even
        // when the cap cuts it: at 950 of 1000 health, 150 is noted and 50 gained.
        if (isAmong(skill, kHealingSkills)) {
            const Int amount = toint(actor.fighter->hp * kHealedShare);
            actor.hp = std::min(actor.hp + amount, actor.fighter->hp);
            note(kKindAttack, actor, skill.sid, actor, kEffectHeal, amount);
        } else if (tables_.cfg_buff.orBlank(skill.buffid).debuff == kStrengthens) {
            note(kKindAttack, actor, skill.sid, actor, kEffectNone, 0);
            setBuff(actor, skill.buffid, kBuffTurns);
        } else if (isAmong(skill, kSweepingSkills)) {
            for (Combatant& target : combatants_) {
                if (target.isOwn() != actor.isOwn() && target.hp > 0) cast(skill, actor, target, kSweepFactor);
            }
        } else {
            cast(skill, actor, *firstStanding(!actor.isOwn()), 1);
        }
    }

    void cast(const SkillRow& skill, const Combatant& actor, Combatant& target, double share) {
        const Int grade = skillGrade(skill.sid);
        // Grade 2 gives 1.4 + 0.2 = 1.6 times the damage, or 1.04 times for each target of a
        // sweep.
        strike(actor, target, skill.sid, (kSkillFactor + grade * kSkillFactorPerGrade) * share);
        if (target.hp <= 0 || tables_.cfg_buff.orBlank(skill.buffid).debuff != kWeakens) return;
        // Other weakening always lands on a survivor. A stun needs luck and holds for one turn,
        // which act uses up when it skips the bearer's next action.
        if (kStuns[skill.buffid] == 0) {
            setBuff(target, skill.buffid, kBuffTurns);
        } else if (random_.chance(kStunChance)) {
            setBuff(target, skill.buffid, 1);
        }
    }

    /// Null for a normal attack.
    const SkillRow* nextSkill(Combatant& actor) const {
        const SkillSet& skills = actor.fighter->skills;
        // With three skills, places 0 to 2 are skills, 3 and 4 normal attacks. The counter moves
        // on even if the mana is short, so that skill is passed over until the next round.
        const Int place = actor.actions++ % (std::ssize(skills) + kNormalAttacksPerRotation);
        const SkillRow* skill = place < std::ssize(skills) ? tables_.cfg_skill.find(skills[place]) : nullptr;
        if (!skill || skill->mp > actor.mp) return nullptr;
        actor.mp -= skill->mp;
        return skill;
    }

    void strike(const Combatant& actor, Combatant& target, Int sid, double factor) {
        const Fighter& attacker = *actor.fighter;
        // Only players have a job, so blows to or from companions and monsters go without this
        // factor.
        if (attacker.job != 0 && target.fighter->job != 0) factor *= kDuelFactor;
        const bool critical = random_.chance(attacker.critChance);
        // A roll of 100 with factor 1.6, a critical factor of 1.8, no buffs and protection 0.25
        // gives 100 * 1.6 * 1.8 * 0.75 = 216.
        const double damage = random_.between(attacker.minDamage, attacker.maxDamage) * factor * buffFactor(actor) *
                              (critical ? attacker.critFactor : 1) * (1 - target.fighter->protection);
        const Int amount = std::max(toint(damage), Int{1});
        target.hp -= amount;
        note(kKindAttack, actor, sid, target, critical ? kEffectCritical : kEffectDamage, amount);
    }

    /// Whatever a buff is called, it makes its bearer hit harder or softer.
    double buffFactor(const Combatant& actor) const {
        double factor = 1;
        for (const auto& [buff, turns] : actor.buffs) {
            // Buffs multiply: one of each kind gives 0.75 * 1.25 = 0.9375.
            factor *= tables_.cfg_buff.at(buff).debuff == kWeakens ? 1 - kBuffEffect : 1 + kBuffEffect;
        }
        return factor;
    }

    void setBuff(Combatant& bearer, Int buff, Int turns) {
        // A buff at 0 turns is removed but still recorded, so the log shows its end.
        bearer.buffs[buff] = turns;
        if (turns == 0) bearer.buffs.erase(buff);
        actions_.push(joinWholes({kKindBuff, bearer.role, buff, turns, 0, 0}));
    }

    /// Unlike the change of a buff, such an action takes a second to play.
    void note(Int kind, const Combatant& actor, Int skill, const Combatant& target, Int effect, Int amount) {
        actions_.push(joinWholes({kind, actor.role, skill, target.role, effect, amount}));
        ++seconds_;
    }

    const ConfigData& tables_;
    Random& random_;
    std::vector<Combatant> combatants_;
    Value actions_;  ///< Of the fighter who is acting.
    Int seconds_ = 0;
};

}  // namespace

Fighter fighterOf(const Character& character, const SkillSet& skills) {
    Fighter fighter = fighterFrom(character.attributes(), character.ulv, character.buffs);
    fighter.name = character.uname;
    fighter.job = character.ujob;
    fighter.sex = character.sex;
    fighter.skills = skills;
    return fighter;
}

Side partyOf(const Character& character, const SkillSet& skills) {
    Side party{fighterOf(character, skills)};
    if (character.partnerid == 0) return party;
    const Value& record = companion(character, character.partnerid);
    // The companion fights at the character's level but gets none of its buffs. Nothing is added
    // to the party afterwards, so the reference stays valid.
    Fighter& second =
        party.emplace_back(fighterFrom(companionAttributes(character, character.partnerid), character.ulv, {}));
    second.name = record["name"].text();
    second.picture = record["picindex"].whole();
    second.skills = parseSkillSet(record["skill"].text());
    return party;
}

Fight fight(const Side& own, const Side& enemies, const ConfigData& tables, Random& random) {
    Arena arena(own, enemies, tables, random);
    Fight outcome{.result = Fight::Result::EnemyRetreated, .sides = listOf(recordsOf(own), recordsOf(enemies))};
    while (outcome.turns.size() < kMostTurns && arena.stands(true) && arena.stands(false)) {
        outcome.turns.push(arena.playTurn());
    }
    outcome.seconds = arena.seconds();
    // With both sides standing after the last turn, the result stays EnemyRetreated. An enemy side
    // that is empty from the start counts as won without a turn.
    if (!arena.stands(true)) outcome.result = Fight::Result::Lost;
    if (!arena.stands(false)) outcome.result = Fight::Result::Won;
    return outcome;
}

}  // namespace standin
