#include <set>

#include "standin/Call.h"

namespace standin {
namespace {

/// Each player once, without the system.
Value recentChatters(Call& call) {
    std::set<Int> seen{0};
    Value rows = Value::list();
    for (const Int uid : splitWholes(call.text(1))) {
        if (seen.insert(uid).second) rows.push(call.player(uid).brief());
    }
    return ok(rows);
}

}  // namespace

void addChat(Router& router) {
    router.add("getChatRecent", recentChatters);
}

}  // namespace standin
