/*
 * Offers runes of a chosen grade for rune pieces. Each grade has its own button and its own list,
 * and refreshExchange shows one list and fills it when it is first needed. An exchange is booked
 * from the server's reply, which gives both the changes to the bag and the new number of pieces.
 * RuneDraw and RuneFusion report their piece counts here too, through setPieces.
 */
#include "UI/Dialog/Runes/RuneExchange.h"

#include "Model/ConfigData.h"
#include "Model/Runes.h"
#include "Model/User.h"
#include "UI/Bag/BagUI.h"
#include "UI/Common/Widgets.h"
#include "UI/Dialog/Runes/RuneLooks.h"

namespace game {
namespace {

constexpr std::size_t kMostOffers = 10;

}  // namespace

void RuneExchange::create(const View& panel) {
    ui_ = panel;
    for (const auto& offer : kRuneExchangeCost) {
        onTap(ui_[numbered("btn_exchange_", offer.id)], [this, grade = offer.id] { refreshExchange(grade); });
    }
    // Stands until a reply brings the real number.
    setPieces(0);
}

void RuneExchange::setPieces(Int pieces) const {
    ui_.label("lb_pic").setText(fmt::format("Runenstück: {}", pieces));
}

void RuneExchange::refreshExchange(Int grade) const {
    for (const auto& offer : kRuneExchangeCost) {
        setGradeChosen(ui_.button(numbered("btn_exchange_", offer.id)), offer.id == grade);
        ui_[numbered("list_exchange_", offer.id)].setVisible(offer.id == grade);
    }
    ListView& list = ui_.list(numbered("list_exchange_", grade));
    // A filled list is kept for later showings; one that stayed empty is tried again.
    if (list.children().empty()) fillOffers(list, grade);
}

void RuneExchange::fillOffers(ListView& list, Int grade) const {
    std::vector<Int> runes = runesOfGrade(tables(), user().ujob, grade);
    // Can only shorten the list: 14 runes become 10, while 6 stay 6.
    runes.resize(std::min(runes.size(), kMostOffers));
    fillList(list, "res/ui/skill_exchange_item.json", runes, [&](const View& row, Int rune) {
        const ItemRow& item = tables().cfg_item.orBlank(rune);
        UICommon::loadExternalTexture(row.image("img_skill"), runePicture(runeJob(rune), grade));
        row.label("lb_skill").setText(item.name);
        row.label("lb_dsc").setText(item.desc);
        row.label("lb_cost").setText(fmt::format("Kosten {} Stücke.", kRuneExchangeCost[grade]));
        // The rune is copied into the handler, since the tap comes after fillOffers has ended.
        onTap(row["btn_convert"], [this, rune] { exchange(rune); });
    });
}

void RuneExchange::exchange(Int rune) const {
    const auto book = [this](const Payload& reply) {
        setPieces(reply.at(3).whole());
        BagUI& bag = get<BagUI>();
        for (const ItemStack& stack : reply.at(2).records<ItemStack>()) {
            // The reply lists what was spent along with what was gained, told apart by the item:
            // the stack of shards leaves the bag, the others enter it.
            if (stack.itemid == kItemRuneShard) {
                bag.reduceItem(stack);
            } else {
                bag.addItem(stack);
                toast(fmt::format("Du erhälst: {}", tables().itemName(stack.itemid)));
            }
        }
        bag.setNeedRefresh();
    };
    sendCommand("exchangeFuwen", onSuccess(book), {rune});
}

}  // namespace game
