/*
 * Reads reply value 3 both as text and as records, because the server sends either there.
 */
#include "Platform/GameLogin.h"

namespace game {

GameLogin GameLogin::from(const Payload& reply) {
    return {.loginUid = reply.at(2).whole(),
            .uidkey = reply.at(3).text(),
            .characters = reply.at(3).records<AccountEntry>()};
}

}  // namespace game
