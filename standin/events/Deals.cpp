/*
 * Counts and charges for what the events hand out. Limited deals are tallied under their keys in
 * one of two ledgers, a daily one and a lasting one.
 */
#include "standin/events/Deals.h"

namespace standin {
namespace {

Value& countsOf(Call& call, const Limit& limit) {
    return limit.daily ? call.dailyState("deals") : call.state("deals");
}

}  // namespace

void Tokens::pay(Call& call, Int amount) const {
    // held includes the daily allowance: with perDay 5, paying 2 stores -2 and leaves 3.
    require(held(call) >= amount, "Du hast nicht genug " + name + ".");
    add(call, -amount);
}

Int Deal::taken(Call& call) const {
    return countsOf(call, limit)[key].whole();
}

Goods Deal::take(Call& call) const {
    // Checked before paying, so a used-up deal costs nothing.
    require(left(call) > 0, limit.daily ? "Das hast du heute schon erhalten." : "Das hast du bereits erhalten.");
    call.pay(kItemGems, gems);
    addTo(countsOf(call, limit), key, 1);
    return call.grantAll(goods);
}

Handler selling(Deal deal) {
    return [deal = std::move(deal)](Call& call) { return ok(deal.take(call)); };
}

Value numberedFields(const std::vector<Int>& values, std::string_view stem) {
    Value record = Value::object();
    for (const Int value : values) record.set(std::string(stem) + std::to_string(record.size() + 1), value);
    return record;
}

}  // namespace standin
