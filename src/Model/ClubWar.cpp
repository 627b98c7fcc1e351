/*
 * Copies guild-war records field by field into structs, one kind for fights and one for the clubs
 * of the next stage, without sorting them or working out a winner.
 */
#include "Model/ClubWar.h"

#include "base/Value.h"

namespace game {

CvcResultRecord CvcResultRecord::from(const Value& record) {
    return {
        .cname = record["cname"].text(),
        .armname = record["armname"].text(),
        .result = record["result"].whole(),
        .logid = record["logid"].whole(),
        .cbid = record["cbid"].whole(),
    };
}

CvcBracketRecord CvcBracketRecord::from(const Value& record) {
    return {
        .name = record["name"].text(),
        .cid = record["cid"].whole(),
        .week = record["week"].whole(),
        .gid = record["gid"].whole(),
    };
}

}  // namespace game
