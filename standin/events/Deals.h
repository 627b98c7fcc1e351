#pragma once

#include "standin/Call.h"

/// What most events come down to: pay, grant, count.
namespace standin {

using Goods = std::vector<ItemStack>;

/// An event's own currency. Everybody starts each day with `perDay` of it.
struct Tokens {
    std::string name;  ///< In the German plural, as a refusal names it; also its key in the ledger.
    Int perDay = 0;

    Int held(Call& call) const { return perDay + call.daily(name); }
    void add(Call& call, Int amount) const { call.daily(name) += amount; }
    /// Refuses when the character has too few.
    void pay(Call& call, Int amount) const;
};

/// How often a character may take a deal.
struct Limit {
    Int times = kLargestWhole;
    bool daily = false;
};
inline constexpr Limit kOnce{1};
inline constexpr Limit kOnceADay{1, true};

/// Something to buy or, without a price, to claim.
struct Deal {
    std::string key;  ///< Under which it is counted; unique among all events, such as "act33.2".
    Goods goods;
    Int gems = 0;
    Limit limit;

    Int taken(Call& call) const;
    Int left(Call& call) const { return limit.times - taken(call); }
    /// Checks the limit, takes the gems, counts and grants. Returns the list for the reply.
    Goods take(Call& call) const;
};

/// Takes the deal and answers with the granted list.
Handler selling(Deal deal);

/// The row that a parameter names, counted from 1; refuses any other number.
template <class Rows>
const auto& numberedRow(const Rows& rows, Int number) {
    require(number >= 1 && number <= std::ssize(rows), "Diese Auswahl gibt es nicht.");
    return *std::next(std::begin(rows), number - 1);
}

/// The record {"v1": first, "v2": second, ...}, or the same with another stem.
Value numberedFields(const std::vector<Int>& values, std::string_view stem = "v");

/// The stand-in takes no money, so all the gems that a character has ever bought count for every event.
inline Int gemsBought(const Call& call) {
    return call.me.vippay;
}

inline Int gemsSpentToday(Call& call) {
    return call.daily(kGemsSpent);
}

}  // namespace standin
