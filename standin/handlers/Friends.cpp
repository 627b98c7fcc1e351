#include "standin/Call.h"

namespace standin {

void addFriends(Router& router) {
    router.add("friendReqlist", [](Call&) { return ok(Value::list()); });
}

}  // namespace standin
