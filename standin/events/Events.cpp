/*
 * Keeps the list of events and answers the commands that show it. An event family calls open,
 * which checks the number against the table of listings and enters it in a map; the list handlers
 * walk that map when a request comes in, so they also show events opened after the constructor
 * registered them. The events share one weekly window, worked out from the time of the call, and
 * its end feeds both the list's records and the countdown.
 */
#include "standin/events/Events.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace standin {
namespace {

/// An event whose dialog takes its time text from the list must be on the events tab.
enum Tab { kEventsTab, kSpecialTab };

struct Listing {
    Int said;
    std::string_view title;
    Tab tab = kEventsTab;
};

// Numbers without a row, such as 10018 and 10022, cannot be opened: listingOf throws for them.
constexpr Listing kListings[] = {
    {10001, "Schatzsuche"},
    {10002, "Koboldtränen"},
    {10003, "Verborgene Gaben"},
    {10004, "Treuetage"},
    {10005, "Juwelenglück"},
    {10006, "Festschmaus"},
    {10007, "Tagesumsatz"},
    {10008, "Scharade"},
    {10009, "Kartenziehung"},
    {10010, "Heldenaufstieg", kSpecialTab},
    {10011, "Rabattpakete"},
    {10012, "Tagesbonus"},
    {10013, "Roulette"},
    {10014, "Supreme-Packs"},
    {10015, "Kürbisjagd"},
    {10016, "Dämonenkampf"},
    {10017, "Rendezvous"},
    {10019, "Glückszahl"},
    {10020, "Aufladebonus"},
    {10021, "Willkommensgabe"},
    {10023, "Monatskarte", kSpecialTab},
    {10024, "Wachstumsfonds", kSpecialTab},
    {10027, "Levelrennen", kSpecialTab},
    {10028, "Schatzkammer"},
    {10029, "Weihnachtseier"},
    {10030, "Gönnerlohn"},
    {10031, "Weltlevel"},
    {10032, "Große Fahrt"},
    {10033, "Festtagspakete"},
    {10034, "Laba-Fest"},
    {10035, "Besuchergaben"},
    {10036, "Rosentausch"},
    {10037, "Lichterfest"},
    {10038, "Neujahrspakete"},
    {10039, "Edelsteinfest"},
    {10040, "Festgewand"},
    {10041, "Rote Pakete"},
    {10042, "Frühlingsreise"},
    {10043, "Großer Einkauf"},
    {10044, "Fest der Helden"},
    {10045, "Rosengrüße"},
    {10046, "Wunderpaket"},
    {10047, "Treuewoche"},
    {10048, "Rückvergütung"},
    {10049, "Mystikmarkt"},
    {10050, "Edelsteinleiter"},
    {10051, "Narrenfest"},
    {20001, "Heldenpakete", kSpecialTab},
    {20002, "Markttage", kSpecialTab},
    {20003, "Zauberwoche", kSpecialTab},
    {20004, "Weltreise", kSpecialTab},
};

constexpr Int kDaysPerWeek = 7;
constexpr Int kFirstMonday = 4;

const Listing& listingOf(Int said) {
    const Listing* found = std::ranges::find(kListings, said, &Listing::said);
    if (found == std::end(kListings)) throw std::out_of_range(fmt::format("there is no event {}", said));
    return *found;
}

Int endOfWeek(Int now) {
    // Day 4 counts as weekday 0. On day 13 the weekday is 9 % 7 = 2, so the week ends 4 days after
    // the next reset; on weekday 6 it ends with that reset.
    const Int weekday = (dayOf(now) - kFirstMonday) % kDaysPerWeek;
    return nextReset(now) + (kDaysPerWeek - 1 - weekday) * kDay;
}

Value recordOf(const Listing& listing, const Call& call) {
    return Value::object({{"said", listing.said},
                          {"name", listing.title},
                          {"imgs", listing.said},
                          {"startts", endOfWeek(call.now) - kDaysPerWeek * kDay},
                          {"endts", endOfWeek(call.now)},
                          {"timenote", eventTimeText()}});
}

}  // namespace

Events::Events(Router& router) : router_(router) {
    // The handlers copy the shared pointer and not this, since addEvents keeps its Events object
    // on the stack and the handlers have to outlive it.
    const auto listTab = [running = running_](Tab tab) {
        return [running, tab](Call& call) {
            Value records = Value::list();
            for (const auto& [said, moreFields] : *running) {
                if (listingOf(said).tab != tab) continue;
                // An event opened without further fields holds an empty function, and calling that
                // would throw.
                records.push(with(recordOf(listingOf(said), call), moreFields ? moreFields(call) : Value::Members{}));
            }
            return ok(records);
        };
    };
    add("getGiftActivity", listTab(kEventsTab));
    add("getGiftActivity2", listTab(kSpecialTab));
    add("checkActOpen2", [running = running_](Call& call) {
        require(running->contains(call.whole(1)), "Dieses Event ist zurzeit geschlossen.");
        return ok();
    });
}

void Events::open(Int said, MoreFields moreFields) {
    // The lookup makes an unlisted number fail at registration. A number opened twice keeps its
    // first fields, as emplace leaves an existing entry alone.
    running_->emplace(listingOf(said).said, std::move(moreFields));
}

Int eventSecondsLeft(const Call& call) {
    return endOfWeek(call.now) - call.now;
}

std::string eventTimeText() {
    return fmt::format("Eventzeit: bis Montag, {:02}:00 Uhr", kResetHour);
}

}  // namespace standin
