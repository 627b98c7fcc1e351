/*
 * Looks at the charge packs and the amount dialog; trying to pay must end in a refusal.
 */
#include "tests/walk/Walk.h"

namespace game {

TOUR(Store, "Charge", "ChargeLarge") {
    playAs("veteran");
    user().paygift = 0;
    tap("btn_charge");
    look("packs");
    tap("pnl_buy_2/btn_buy");
    EXPECT_EQ(toasts(), Texts{"Nicht möglich in lokalen Typ Servern zu bezahlen."});
    open("ChargeLarge");
    look("amount");
}

}  // namespace game
