/*
 * Reads one character from a record addressed by position: `uid` at 1, `uidkey` at 2, and at 3 an
 * object that holds the other fields by name.
 */
#include "Model/AccountEntry.h"

#include "base/Value.h"

namespace game {

AccountEntry AccountEntry::from(const Value& record) {
    const Value& character = record.at(3);
    return {
        .uid = record.at(1).whole(),
        .uidkey = record.at(2).text(),
        .ujob = character["ujob"].whole(),
        .sex = character["sex"].whole(),
        .ulv = character["ulv"].whole(),
        .uname = character["uname"].text(),
        .senior = character["senior"].whole(),
        .zhanli = character["zhanli"].whole(),
        .vip = character["vip"].whole(),
    };
}

}  // namespace game
