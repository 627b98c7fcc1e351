/*
 * Builds monsters and bosses to the measure of a typical character, the yardstick. A monster's
 * health follows from the yardstick's damage and its damage from the yardstick's health, so
 * changes to typical characters carry over to their opponents. A Habitat makes one yardstick for
 * all its packs, while `makeBoss` makes another for the boss's own level.
 */
#include "standin/Monsters.h"

#include <algorithm>

#include "standin/Cast.h"

namespace standin {
namespace {

constexpr Int kFirstMonsterSkill = 21;
constexpr Int kMonsterSkills = 8;
constexpr Int kGuardianLevelsAhead = 2;
constexpr Int kLargestPack = 3;

/// Strength as measured against a typical character of the same level.
struct Build {
    // Average hits of the yardstick, leaving critical hits and dodges aside.
    double hitsToFall;
    // The share of the yardstick's health that a hit takes at full ferocity.
    double hpSharePerHit;
};

/// By the size of the pack.
constexpr std::array<Build, kLargestPack> kPackBuilds{{{4.0, 0.11}, {2.0, 0.07}, {1.2, 0.055}}};
constexpr Build kBossBuild{5.5, 0.18};
constexpr double kDamageSpread = 0.2;
constexpr double kMonsterCritChance = 0.08;
constexpr double kMonsterCritFactor = 1.5;
constexpr double kMonsterDodgeChance = 0.05;

Fighter yardstickAt(const ConfigData& tables, Int level) {
    Fighter typical = fighterOf(typicalCharacter(tables, level), {});
    typical.level = level;
    return typical;
}

/// Early monsters hold back, since a beginner still has empty slots.
double ferocity(Int level) {
    constexpr double kAtFirst = 0.4;
    constexpr double kGainPerLevel = 0.0125;
    // Level 8 fights at 0.5, and full strength is reached at level 48.
    return std::min(kAtFirst + kGainPerLevel * level, 1.0);
}

Fighter monster(const Fighter& yardstick, const Build& build, std::string name, Int picture) {
    // Dividing by what protection lets through makes up for it. With 1000 health, protection 0.2
    // and full ferocity, a boss deals 1000 * 0.18 / 0.8 = 225, of which 180 are left after a fifth
    // is taken off. Protection must stay below 1.
    const double damage = ferocity(yardstick.level) * build.hpSharePerHit * yardstick.hp / (1 - yardstick.protection);
    // A yardstick that deals 40 to 60 gives a lone monster 4 * 50 = 200 health.
    return {.name = std::move(name),
            .level = yardstick.level,
            .picture = picture,
            .hp = toint(build.hitsToFall * (yardstick.minDamage + yardstick.maxDamage) / 2),
            .minDamage = toint(damage * (1 - kDamageSpread)),
            .maxDamage = toint(damage * (1 + kDamageSpread)),
            .critChance = kMonsterCritChance,
            .critFactor = kMonsterCritFactor,
            .dodgeChance = kMonsterDodgeChance};
}

}  // namespace

Fighter makeBoss(const ConfigData& tables, std::string name, Int picture, Int level, SkillSet skills) {
    Fighter boss = monster(yardstickAt(tables, level), kBossBuild, std::move(name), picture);
    boss.boss = true;
    boss.skills = std::move(skills);
    return boss;
}

Habitat::Habitat(const ConfigData& tables, const MapRow& map)
    : tables_(tables), mid_(map.mid), yardstick_(yardstickAt(tables, map.minlv + 1)) {}

Side Habitat::pack(Random& random) const {
    const Int size = random.between(1, kLargestPack);
    Side monsters;
    // The first monster is native to this map. The others may come from a map next to it, clamped
    // so that the first and last maps have no neighbour beyond them.
    for (Int place = 0; place < size; ++place) {
        // The natives of the neighbouring maps stray over.
        const Int home = place == 0 ? mid_ : std::clamp(mid_ + random.between(-1, 1), Int{1}, tables_.cfg_map.size());
        const auto& native = tables_.cfg_gboss.at(home);
        // All in a pack share the build for its size, so more monsters means weaker ones.
        monsters.push_back(monster(yardstick_, kPackBuilds[size - 1], native.minion, native.picindex));
    }
    return monsters;
}

Fighter Habitat::guardian() const {
    const auto& native = tables_.cfg_gboss.at(mid_);
    // The skills repeat every eight maps: map 1 has skill 21, map 8 has 28 and map 9 has 21 again.
    return makeBoss(tables_, native.name, native.picindex, monsterLevel() + kGuardianLevelsAhead,
                    {kFirstMonsterSkill + (mid_ - 1) % kMonsterSkills});
}

}  // namespace standin
