/*
 * Answers with a player's brief record, extended by nowchid and seniorstar, and adds the results
 * of uequip and worn.
 */
#include "standin/Call.h"

namespace standin {
namespace {

Value profile(Call& call) {
    const Character& player = call.player(call.whole(1));
    const Value uinfo = with(player.brief(), {{"nowchid", player.nowchid}, {"seniorstar", player.seniorstar}});
    return ok(uinfo, player.uequip(), player.worn());
}

}  // namespace

void addProfiles(Router& router) {
    router.add("getPvpDetail", profile);
}

}  // namespace standin
