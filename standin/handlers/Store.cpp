#include "standin/Call.h"

namespace standin {

/// No money changes hands here, so a trade code is never redeemed.
void addStore(Router& router) {
    router.add("getTradeCodeNew", [](Call& call) { return ok(addTo(call.worldState("store"), "trades", 1)); });
}

}  // namespace standin
