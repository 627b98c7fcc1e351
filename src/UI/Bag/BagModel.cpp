/*
 * Keeps the player's goods in step with the server's replies. Gains and losses come in through the
 * add and reduce methods, which send pieces to the equipment store, currencies to their own owners
 * and the rest to clamped counts. Pieces pass through storeEquip, which completes the record and
 * marks the screen stale; the callers then check the bag's capacity and point out better gear.
 * Wearing is recorded twice, in the wearer's slot and in the piece's euser, and both have to
 * agree.
 */
#include <algorithm>

#include "Model/BagRules.h"
#include "Model/ConfigData.h"
#include "Model/Formulas.h"
#include "Model/RewardText.h"
#include "Model/SmelterState.h"
#include "Model/User.h"
#include "UI/Bag/BagUI.h"
#include "UI/Battle/BattleLoop.h"
#include "UI/Equip/EquipUI.h"
#include "UI/GameUI.h"
#include "UI/MainBtn.h"
#include "UI/Partner/PartnerUI.h"
#include "UI/Tutorial.h"
#include "base/Log.h"

namespace game {
namespace {

// Losing more than is held ends at 0: a count of 3 changed by -5 becomes 0, not -2. Gains stop at
// kLargestWhole.
void changeCount(Int& count, Int n) {
    count = std::clamp(count + n, Int{0}, kLargestWhole);
}

WornSlots& slotsOf(User& player, Int wearer) {
    return wearer == kWornByPlayer ? player.userEquip : player.userPartnerEquip[wearer];
}

}  // namespace

void BagUI::getBag() {
    sendCommand("getBag", onSuccess([this](const Payload& reply) {
                    for (EquipRecord& piece : reply.at(2).records<EquipRecord>()) {
                        // The slot is filled before the piece is stored, because storeEquip takes
                        // the record over by move.
                        if (piece.isEquiped()) slotsOf(user(), piece.euser)[piece.etype] = piece.eid;
                        storeEquip(std::move(piece));
                    }
                    for (const ItemStack& stack : reply.at(3).records<ItemStack>())
                        user().userItems[stack.itemid] = stack.count;
                    // Timed items are replaced as a whole, while pieces and plain items are
                    // written over entry by entry.
                    user().userTimeItems = reply.at(4).records<TimeItem>();
                    get<MainBtn>().checkMaxBag();
                }));
}

void BagUI::loadTimeItems() {
    sendCommand("getBagBuff", onSuccess([this](const Payload& reply) {
                    user().userTimeItems = reply.at(2).records<TimeItem>();
                    // The flag falls only on success, so after a failed request the next visit to
                    // the tab asks again. The screen must be marked stale before refreshUI, which
                    // otherwise returns at once.
                    timeNeedRefresh_ = false;
                    setNeedRefresh();
                    refreshUI();
                }));
}

void BagUI::addItem(Int itemid, Int n) {
    const ItemRow* item = tables().cfg_item.find(itemid);
    // Pieces are refused here because an id and a number do not describe one; they arrive as
    // records through addEquipToBag.
    if (!item || itemid <= 0 || itemid == kItemEquipment) return;
    if (item->type == kItemTypeRune) get<Tutorial>().follow("skillupgradeBag");
    // The amount is not booked, since an id alone does not tell which end time it belongs to. The
    // list is fetched anew when the timed tab is next chosen.
    if (item->type == kItemTypeTimed) return setTimeNeedRefresh();
    switch (itemid) {
        case kItemGold: return get<GameUI>().addUserCoin(n);
        case kItemGems: return get<GameUI>().addUserUg(n);
        case kItemExperience: return get<GameUI>().addUserExp(n);
        // The amount n is not used here; the smelter is only told that its own figures are out of
        // date.
        case kItemSmeltingPoints: return get<SmelterState>().setNeedRefresh();
        default: changeCount(user().userItems[itemid], n);
    }
}

void BagUI::addItem(const ItemStack& stack) {
    if (stack.equip) return addEquipToBag(*stack.equip);
    addItem(stack.itemid, stack.count);
}

void BagUI::addItemArr(const std::vector<ItemStack>& stacks, bool showMsg) {
    for (const ItemStack& stack : stacks) {
        addItem(stack);
        // addItem for a plain count does not mark the screen itself, so it happens here.
        setNeedRefresh();
        const RewardNotice notice = rewardNotice(tables(), stack);
        if (showMsg && !notice.text.empty()) toast(notice.text, notice.color);
    }
}

// The whole list is booked before the first toast, and addItemArr stays silent so that no reward
// is announced twice.
void BagUI::grantRewards(const std::vector<ItemStack>& stacks) {
    addItemArr(stacks, false);
    for (const ItemStack& stack : stacks) {
        const std::string text = rewardText(tables(), stack);
        if (!text.empty()) toast(text);
    }
}

void BagUI::reduceItem(const ItemStack& stack) {
    if (stack.equip) return removeEquipFromBag(stack.equip->eid);
    reduceItem(stack.itemid, stack.count);
}

void BagUI::addTimeItem(Int itemid, Int endts, Int n) {
    std::vector<TimeItem>& entries = user().userTimeItems;
    // An entry is identified by item and end time together, so two batches of one item that end at
    // different times are counted apart.
    const auto entry = std::ranges::find_if(
        entries, [=](const TimeItem& timed) { return timed.itemid == itemid && timed.endts == endts; });
    if (entry != entries.end()) changeCount(entry->count, n);
}

Int BagUI::getItemCount(Int itemid) const {
    return user().getItemCount(itemid);
}

void BagUI::storeEquip(EquipRecord piece) {
    updateEquipInfo(tables(), piece);
    const Int eid = piece.eid;
    user().userEquips.insert_or_assign(eid, std::move(piece));
    setNeedRefresh();
}

void BagUI::addEquipToBag(EquipRecord piece, bool isNew) {
    const Int eid = piece.eid;
    storeEquip(std::move(piece));
    const EquipRecord& stored = user().userEquips.at(eid);
    // A worn piece takes no room in the bag and needs no recommendation, so both steps below are
    // skipped.
    if (stored.isEquiped()) return;
    // The player comes first: the companion is considered only if the piece is no gain for the
    // player.
    if (isNew && !offerToPlayer(stored)) offerToPartner(stored);
    get<MainBtn>().checkMaxBag();
}

void BagUI::updateEquip(EquipRecord piece, bool showChange) {
    setNeedRefresh();
    const EquipRecord* stored = user().findEquip(piece.eid);
    if (!stored) return cclog("The piece {} is not in the bag", piece.eid);
    // The key exists already, so its record is overwritten in place. The pointer stays valid and
    // shows the new values from here on, and the branches below go by the new wearer.
    storeEquip(std::move(piece));
    get<MainBtn>().checkMaxBag();
    if (!stored->isEquiped()) {
        offerToPlayer(*stored);
    } else if (stored->isEquipedByPartner()) {
        get<PartnerUI>().doEquip(*stored, showChange);
    } else {
        get<EquipUI>().doEquip(*stored, showChange);
    }
}

void BagUI::removeEquipFromBag(Int eid) {
    setNeedRefresh();
    user().userEquips.erase(eid);
    get<MainBtn>().checkMaxBag();
}

void BagUI::bookWear(Int wearer, Int etype, Int eid) {
    // With piece 7 in the slot and eid 9, the slot becomes 9, piece 7 goes back to the bag and
    // piece 9 gets the wearer. The piece put on is booked last, so putting on the same piece again
    // leaves it worn.
    const Int before = std::exchange(slotsOf(user(), wearer)[etype], eid);
    if (EquipRecord* takenOff = user().findEquip(before)) takenOff->euser = kInBag;
    if (EquipRecord* putOn = user().findEquip(eid)) putOn->euser = wearer;
    setNeedRefresh();
    get<MainBtn>().checkMaxBag();
}

Int BagUI::bagNum() const {
    return std::ranges::count_if(user().userEquips, [](const auto& entry) { return !entry.second.isEquiped(); });
}

bool BagUI::offerToPlayer(const EquipRecord& piece) {
    const bool better = isBetterGear(tables(), piece, user().ujob, user().wornPiece(piece.etype));
    if (better) get<EquipUI>().showNewEquipTips(piece.etype);
    return better;
}

void BagUI::offerToPartner(const EquipRecord& piece) {
    if (std::ranges::find(kPartnerSlots, piece.etype) == kPartnerSlots.end()) return;
    PartnerUI& partners = get<PartnerUI>();
    if (!partners.curPartner()) return;
    const EquipRecord* worn = user().partnerPiece(partners.curPartner()->partnerid, piece.etype);
    if (isBetterGear(tables(), piece, partners.getCurpartnerJob(), worn)) partners.showPartnerNewEquipTips(piece.etype);
}

void BagUI::doSellEquip(const EquipRecord& piece) {
    const auto onReply = [this, eid = piece.eid](const Payload& reply) {
        // On failure field 2 holds the reason as text, on success the gold, so the result is
        // tested here before the field is read.
        if (!succeeded(reply)) return toast("Fehlgeschlagen" + reply.at(2).text());
        const Int gold = reply.at(2).whole();
        const Int essence = reply.at(3).whole();
        const Int dust = reply.at(4).whole();
        toast(fmt::format("Du erhälst: {}Gold{}{}", gold, essence > 0 ? fmt::format("{} Essenz", essence) : "",
                          dust > 0 ? fmt::format("{}Staub", dust) : ""));
        removeEquipFromBag(eid);
        addItemArr({{kItemGold, gold}, {kItemEssence, essence}, {kItemDust, dust}}, false);
        refreshUI();
    };
    sendCommand("sellEquip", onReply, {piece.eid});
}

void BagUI::doDoSellMulti(Int star) {
    const auto onSold = [this, star](const Payload& reply) {
        const Int gold = reply.at(2).whole();
        const Int essence = reply.at(3).whole();
        toast(fmt::format("Verkauft{}Erhalten{}Gold{}", reply.at(4).whole(), gold,
                          essence > 0 ? fmt::format(" {} Essenz", essence) : ""));
        // This call also marks the screen stale, which the refreshUI at the end depends on.
        addItemArr({{kItemGold, gold}, {kItemEssence, essence}}, false);
        const auto isSold = [star](const auto& entry) {
            return entry.second.star == star && isSoldInBulk(entry.second);
        };
        const auto soldFromBag = static_cast<Int>(std::erase_if(user().userEquips, isSold));
        // The server may have sold pieces that this bag does not hold. If it reports 12 and only 9
        // were erased here, the battle loop is told the quality so that it can follow.
        if (reply.at(4).whole() > soldFromBag) get<BattleLoop>().onBulkSale(star);
        get<MainBtn>().checkMaxBag();
        refreshUI();
    };
    sendCommand("sellEquipByStar", onSuccess(onSold), {star});
}

}  // namespace game
