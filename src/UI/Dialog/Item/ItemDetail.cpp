/*
 * Draws one item for one of five sources: an ordinary bag stack, a timed stack, or one of three
 * kinds of shop offer. onShow clears what the last showing left, fills in the name and
 * description, and lets std::visit pick the overload that adds count, price and buttons. held_
 * records which bag stack is on view, and afterUse compares against it before it touches a widget.
 */
#include "UI/Dialog/Item/ItemDetail.h"

#include <algorithm>
#include <ctime>

#include "Model/ConfigData.h"
#include "Model/User.h"
#include "UI/Bag/BagUI.h"
#include "UI/Common/Slots.h"
#include "UI/Common/Widgets.h"
#include "UI/Dialog/Shop/HonorShop.h"
#include "UI/Shop/PriceTag.h"
#include "UI/Shop/Shop.h"

namespace game {
namespace {

// clang-format off
/// Hidden until a showing asks for them.
constexpr const char* kOptionalWidgets[] = {
    "btn_gem", "btn_gem_dec", "btn_one", "btn_ten", "btn_use", "btn_build", "btn_close1", "btn_buy",
    "lb_buy", "time_des", "label", "icon_cost", "txt_cost", "lb_cost", "img_cheap"};
// clang-format on

/// In UTC; empty for a time beyond the calendar.
std::string expiryText(std::time_t time) {
    constexpr int kFirstYear = 1900;
    std::tm date{};
    if (!gmtime_r(&time, &date)) return {};
    // tm_year counts from 1900 and tm_mon from 0, hence the two additions: time 0 gives
    // 1970Jahr01Monat01day00Stunde.
    return fmt::format("{:04}Jahr{:02}Monat{:02}day{:02}Stunde", Int{date.tm_year} + kFirstYear, date.tm_mon + 1,
                       date.tm_mday, date.tm_hour);
}

}  // namespace

void ItemDetail::create() {
    load("res/ui/item-detail.json");
    onTap("btn_close", [this] { close(); });
    onTap(ui.nativeUI(), [this] { close(); });
}

void ItemDetail::onShow(Int itemid, const Source& source) {
    itemid_ = itemid;
    // The overloads for shop offers leave it empty; the two for bag stacks fill it.
    held_.reset();
    for (const char* name : kOptionalWidgets) ui[name].setVisible(false);
    const ItemRow& item = tables().cfg_item.orBlank(itemid);
    ui.label("lbl_title").setText(item.name);
    showText(ui["pnl_info"], {RTE(item.desc, 25, UICommon::White)});
    std::visit([this](const auto& from) { show(from); }, source);
}

void ItemDetail::close() {
    get<BagUI>().refreshUI();
    Dialog::close();
}

void ItemDetail::show(Held) {
    held_ = Stack{itemid_};
    showItem(countOf(*held_));
    offerUse();
}

void ItemDetail::show(const TimeItem& timed) {
    held_ = Stack{itemid_, timed.endts};
    showItem(countOf(*held_));
    // Read from the user's list and not from the argument, so a timed stack that is gone shows a
    // count of 0 and a plain close button.
    const TimeItem* entry = timedEntry(*held_);
    if (!entry) return offerClose();
    ui.label("time_des").setText(fmt::format("Verschwindet in （{}）", expiryText(entry->endts))).setVisible(true);
    if (!entry->isUsable()) return offerClose();
    // The entry is copied because the pointer refers into the user's list, which may change before
    // the tap.
    offer("btn_use", [this, timed = *entry] { useTimedItem(timed); });
}

void ItemDetail::show(const ShopGoodInfo& good) {
    showItem(good.num, good.star);
    ui["label"].setVisible(true);
    showPriceWithIcon(ui, good.buytype, good.price);
    showDiscount(ui, good.cheap);
    offerPurchase([this, id = good.eid] { get<Shop>().onBuyBtnClick(id, Till::ItemDetail); });
}

void ItemDetail::show(const SecretShopGood& good) {
    showItem(good.num, good.frame);
    ui["label"].setVisible(true);
    showPriceWithName(ui, good.ctype, good.cnum);
    showDiscount(ui, good.rate);
    ui["lb_buy"].setVisible(good.isSold());
    if (!good.isSold()) offerPurchase([this, good] { get<Shop>().onBuyBtnClick2(good); });
}

void ItemDetail::show(HonorGood good) {
    showItem(1);
    offerPurchase([this, good] { get<HonorShop>().buyItem(good); });
}

void ItemDetail::showItem(Int count, Int quality) {
    UICommon::setItemImg(tables(), ui.image("item_img"), itemid_, count, UICommon::ItemName::Hidden, quality);
}

void ItemDetail::offer(std::string_view button, Callback action, std::string_view sound) {
    onTap(ui[button].setVisible(true), std::move(action), sound);
}

// The dialog closes as soon as buy returns, whatever came of it.
void ItemDetail::offerPurchase(Callback buy) {
    offer("btn_buy", [this, buy = std::move(buy)] {
        buy();
        close();
    });
}

void ItemDetail::offerClose() {
    offer("btn_close1", [this] { close(); });
}

// Id and expiry must both match, as stacks of one item can differ in endts. The pointer refers
// into the user's list, so use it before that list is changed.
const TimeItem* ItemDetail::timedEntry(Stack stack) const {
    const auto& entries = user().userTimeItems;
    const auto found = std::ranges::find(entries, stack, [](const TimeItem& entry) {
        return Stack{entry.itemid, entry.endts};
    });
    return found == entries.end() ? nullptr : &*found;
}

// An endts of 0 marks an ordinary stack. Any other value is looked up among the timed entries and
// counts as 0 when it is absent.
Int ItemDetail::countOf(Stack stack) const {
    if (stack.endts == 0) return user().getItemCount(stack.itemid);
    const TimeItem* entry = timedEntry(stack);
    return entry ? entry->count : 0;
}

// Call it after the bag has been changed, because the count is read afresh here. If the dialog is
// detached, shows an offer or shows another stack, only the bag is refreshed: a reply for item 7
// that comes while item 8 is on view leaves the dialog as it is.
void ItemDetail::afterUse(Stack stack, CloseWhen closeWhen) {
    if (!attached() || held_ != stack) return get<BagUI>().refreshUI();
    const Int left = countOf(stack);
    UICommon::setItemCount(ui["item_img"], left);
    if (closeWhen == CloseWhen::Always || (closeWhen == CloseWhen::UsedUp && left == 0)) close();
}

}  // namespace game
