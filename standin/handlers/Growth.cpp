/*
 * Answers the query about class advancement: it refuses characters below level 80 or with senior
 * already set, and otherwise replies with code 2 alone.
 */
#include "standin/Call.h"

namespace standin {
namespace {

constexpr Int kAdvancedClassLevel = 80;
constexpr Int kNoClassChosen = 2;

Value advancementState(Call& call) {
    require(call.me.ulv >= kAdvancedClassLevel, "Freischaltung bei Lv80");
    require(call.me.senior == 0, "Du hast deine Klasse bereits verbessert.");
    return listOf(kNoClassChosen);
}

}  // namespace

void addGrowth(Router& router) {
    router.add("getUserSeniorTask1", advancementState);
}

}  // namespace standin
