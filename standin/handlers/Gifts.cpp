#include "standin/Call.h"

namespace standin {

void addGifts(Router& router) {
    router.add("getGiftInfoNew", [](Call&) { return ok(Value::list()); });
}

}  // namespace standin
