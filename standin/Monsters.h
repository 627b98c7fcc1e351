#pragma once

#include "standin/Fight.h"

namespace standin {

/// A boss that a character who is typical of its level beats more often than not.
Fighter makeBoss(const ConfigData& tables, std::string name, Int picture, Int level, SkillSet skills);

/// What lives on a map.
class Habitat {
public:
    Habitat(const ConfigData& tables, const MapRow& map);

    Int monsterLevel() const { return yardstick_.level; }
    /// One to three monsters.
    Side pack(Random& random) const;
    Fighter guardian() const;

private:
    const ConfigData& tables_;
    Int mid_;
    Fighter yardstick_;
};

}  // namespace standin
