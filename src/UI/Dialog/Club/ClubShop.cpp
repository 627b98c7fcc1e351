/*
 * Sells the goods of cfg_club_shop for contribution points. create() fills in what stays the same
 * for a good, while onShow() writes the prices and the score, which depend on the member. A
 * purchase reloads the club data and then runs onShow() again.
 */
#include "UI/Dialog/Club/ClubShop.h"

#include "Model/ClubRules.h"
#include "Model/ClubState.h"
#include "Model/ConfigData.h"
#include "UI/Bag/BagUI.h"
#include "UI/Club/ClubFetch.h"
#include "UI/Club/ClubMember.h"
#include "UI/Common/Slots.h"
#include "UI/HelpText.h"

namespace game {
namespace {

View panelOf(const View& shop, const ClubShopRow& good) {
    return shop.part(numbered("pnl_buy_", good.type));
}

}  // namespace

void ClubShop::create() {
    load("res/ui/club-shop.json");
    for (const char* button : {"btn_close", "btn_close2"}) onTap(button, [this] { close(); });
    get<HelpText>().openOnTap(ui["btn_help"], "helpClubExchange");
    for (const ClubShopRow& good : ConfigData::cfg_club_shop) {
        const View panel = panelOf(ui, good);
        UICommon::setItemImg(tables(), panel.image("Image_18"), good.itemid, 0, UICommon::ItemName::Hidden);
        panel.label("lbl_ug").setText(fmt::format("{}*{}", tables().cfg_item.orBlank(good.itemid).name, good.num));
        // The command goes by item id, whereas panels and purchase counts go by good.type.
        onTap(panel["btn_buy"], [this, itemid = good.itemid] { changeItemDpk(itemid); });
    }
}

void ClubShop::onShow() {
    const ClubState& club = get<ClubState>();
    // Both myclub and sysclub are dereferenced below, so without a membership the labels stay as
    // they are.
    if (!club.isMember()) return;
    for (const ClubShopRow& good : ConfigData::cfg_club_shop) {
        const Int price = clubGoodPrice(good.dkp, club.myclub->purchasesOf(good.type), club.sysclub->shoplv);
        panelOf(ui, good).label("lbl_price").setText(numbered("Contrib*", price));
    }
    ui.label("lbl_dkp").setText(fmt::format("{}/{}", club.myclub->score, club.myclub->totalscore));
}

void ClubShop::close() {
    Dialog::close();
    get<ClubMember>().refreshUI();
}

void ClubShop::changeItemDpk(Int itemid) {
    if (!get<ClubState>().isMember()) return;
    const auto answered = [this](const Payload& reply) {
        toast(reply.at(2).text());
        // Only a success puts the item from field 6 into the bag; the toast and the reload follow
        // any answer.
        if (succeeded(reply)) {
            get<BagUI>().addItem(ItemStack::from(reply.at(6)));
            get<BagUI>().setNeedRefresh();
        }
        get<ClubFetch>().reloadInfo([this] { onShow(); });
    };
    sendCommand("clubexchange", answered, {itemid});
}

}  // namespace game
