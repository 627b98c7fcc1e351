#include "standin/Call.h"

namespace standin {
namespace {

constexpr Int kInNoClub = 2;

Value getMyClub(Call& call) {
    return listOf(kInNoClub, Value::list(), call.me.gid, kLeagues.front());
}

}  // namespace

void addClub(Router& router) {
    router.add("getMyClub", getMyClub);
}

}  // namespace standin
