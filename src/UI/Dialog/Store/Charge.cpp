/*
 * Fills the gem store's rows from the platform's price table and starts purchases. The captions
 * and buttons are set once in create, while onShow redraws what depends on the player and runs
 * again after a tap on a buy button.
 */
#include "UI/Dialog/Store/Charge.h"

#include "Model/User.h"
#include "Platform/Platform.h"
#include "UI/Common/VipProgress.h"

namespace game {
namespace {

constexpr Int kRows = std::tuple_size_v<PriceTable>;

}  // namespace

void Charge::create() {
    load("res/ui/vip-charge.json");
    closeOnTap({"btn_close"});
    onTap("btn_vip", [this] {
        close();
        showDialog("Vip");
    });
    for (Int number = 1; number <= kRows; ++number) {
        // Rows count from 1 and the table from 0: row 1 shows entry 0.
        const GemPack& pack = get<Platform>().priceTable().at(number - 1);
        const bool isMonthCard = number == kMonthCardRow;
        const View row = packRow(number);
        row.label("lbl_price").setText("$" + numberText(pack.price));
        row.label("lbl_ug").setText(isMonthCard ? "Monatskarte" : std::to_string(pack.gems));
        onTap(row["btn_buy"], [this, number, isMonthCard] {
            get<Platform>().buyItem(number, isMonthCard ? BuyType::MonthCard : BuyType::Gems);
            onShow();
        });
    }
}

void Charge::onShow() {
    showVipProgress(tables(), user(), ui);
    for (Int number = 1; number <= kRows; ++number) {
        // The picture needs paygift to be 0 and stays hidden on the month card's row.
        packRow(number)["Image_25"].setVisible(number != kMonthCardRow && user().paygift == 0);
    }
}

}  // namespace game
