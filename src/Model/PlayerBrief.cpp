/*
 * Decodes another player's entry from a keyed record, including the nested list of rewards. No key
 * is tested first, so for a list that omits some fields the result rests on what Value yields for
 * them.
 */
#include "Model/PlayerBrief.h"

#include "base/Value.h"

namespace game {

PlayerBrief PlayerBrief::from(const Value& record) {
    return {
        .uid = record["uid"].whole(),
        .uname = record["uname"].text(),
        .ulv = record["ulv"].whole(),
        .ujob = record["ujob"].whole(),
        .sex = record["sex"].whole(),
        .gid = record["gid"].whole(),
        .cname = record["cname"].text(),
        .zhanli = record["zhanli"].whole(),
        .index = record["index"].whole(),
        .sig = record["sig"].text(),
        .exp = record["exp"].whole(),
        .skill = record["skill"].text(),
        .awards = record["awards"].records<ItemStack>(),
    };
}

}  // namespace game
