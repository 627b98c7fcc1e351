/*
 * Reads a typed amount and hands it to the platform's purchase, or answers with a toast if it is
 * too small.
 */
#include "UI/Dialog/Store/ChargeLarge.h"

#include "Platform/Platform.h"

namespace game {
namespace {

constexpr Int kSmallestAmount = 2000;

}  // namespace

void ChargeLarge::create() {
    load("res/ui/vip-charge-large.json");
    closeOnTap({"btn_cancel"});
    onTap("btn_yes", [this] {
        const Int amount = toint(ui.field("edit_amount").text());
        // 1999 is refused, 2000 goes through.
        if (amount < kSmallestAmount) return toast("Gib eine richtige Nummer ein");
        get<Platform>().buyItem(amount, BuyType::Amount);
    });
}

}  // namespace game
