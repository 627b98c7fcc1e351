/*
 * Decides which use a bag item offers and carries it out. offerUse picks the buttons by type and
 * id; apart from the gem upgrade, which opens another dialog, a use sends a command, and the bag
 * and the user's state change when the reply comes. Each reply handler works on ids it has
 * captured, since itemid_ may belong to another item by then, and calls afterUse last, once the
 * counts are settled.
 */
#include "Model/BagRules.h"
#include "Model/ConfigData.h"
#include "Model/EquipText.h"
#include "Model/Gems.h"
#include "Model/User.h"
#include "UI/Bag/BagUI.h"
#include "UI/Dialog/Equipment/EquipDetail.h"
#include "UI/Dialog/Forge/GemUp.h"
#include "UI/Dialog/Item/ItemDetail.h"
#include "UI/GameUI.h"
#include "UI/MainUI.h"
#include "UI/MessageManager.h"

namespace game {
namespace {

constexpr Int kBatch = 10;
// Upgrading and dissolving both require this player level. Their toasts carry the 15 as written
// text and must change with it.
constexpr Int kLevelForGemWork = 15;
constexpr Int kLowestDissolvableGem = 4;
constexpr double kGemToastSeconds = 0.1;

/// Name and number of the gems that dissolving this one gives.
std::string dissolvedGems(const ConfigData& tables, Int gemId) {
    const GemRow& gem = tables.cfg_gem.orBlank(gemId);
    return fmt::format("{} {}", tables.itemName(gem.downto), gem.downnum);
}

// Keeps the order and drops ids of 0 or below: 3, 0, 7 becomes 3, 7.
SkillSet skillSetFrom(const Value& list) {
    SkillSet skills;
    for (const Value& sid : list.elements()) {
        if (sid.whole() > 0) skills.push_back(sid.whole());
    }
    return skills;
}

}  // namespace

// The first match wins. An item of the gem type whose id is not a gem id goes on to the later
// tests, and an item that matches none gets just a close button.
void ItemDetail::offerUse() {
    const Int type = tables().cfg_item.orBlank(itemid_).type;
    if (type == kItemTypeGem && isGemId(itemid_)) {
        offerGemUses();
    } else if (itemid_ >= kItemFirstMedal && itemid_ <= kItemLastMedal) {
        offerOneOrTen(&ItemDetail::useMedals, sound::kClick);
    } else if (itemid_ == kItemSmallGemBag || itemid_ == kItemLargeGemBag) {
        offerOneOrTen(&ItemDetail::openGemBags, sound::kCoin);
    } else if (itemid_ == kItemMaterial) {
        offer(
            "btn_build", [this] { buildPiece(); }, sound::kConsolidate);
    } else if (itemid_ == kItemBossTicket) {
        offer("btn_use", [this] { useBossTicket(); });
    } else if (type == kItemTypeRune) {
        offer("btn_use", [this] { useRune(itemid_); });
    } else {
        offerClose();
    }
}

// The member pointer lets medals and gem bags share the two buttons. The item id is read at the
// tap, not when the buttons are set up.
void ItemDetail::offerOneOrTen(void (ItemDetail::*use)(Int itemid, Int count), std::string_view sound) {
    offer(
        "btn_one", [this, use] { (this->*use)(itemid_, 1); }, sound);
    offer(
        "btn_ten", [this, use] { (this->*use)(itemid_, kBatch); }, sound);
}

void ItemDetail::offerGemUses() {
    // A gem of level 3 gets the upgrade button alone; from level 4 on it also gets the dissolve
    // button and a line with the yield.
    const bool dissolvable = gemLevel(itemid_) >= kLowestDissolvableGem;
    // It stands where the right one of two buttons does, or where a single one does.
    ui["btn_gem"].setPosition(ui[dissolvable ? "btn_ten" : "btn_use"].position());
    offer("btn_gem", [this] { upgradeGem(itemid_); });
    if (!dissolvable) return;
    offer("btn_gem_dec", [this] { askToDissolve(itemid_); });
    ui.label("time_des").setText("Zu Erhalt von " + dissolvedGems(tables(), itemid_)).setVisible(true);
}

// This dialog closes, and so refreshes the bag, before the upgrade dialog opens for the same gem.
void ItemDetail::upgradeGem(Int gemId) {
    if (user().ulv < kLevelForGemWork) return toast("Freischaltung bei Lv15");
    close();
    showDialog<GemUp>(gemId);
}

// The level is checked before the question is asked, and downGem is sent only once the player
// confirms. The gem leaves the bag and the yield enters it together, when the reply reports
// success.
void ItemDetail::askToDissolve(Int gemId) {
    if (user().ulv < kLevelForGemWork) return toast("Schmuckauflösung ist bei Lv15 verfügbar.");
    const auto onDissolved = [this, gemId](const Payload& reply) {
        toast("Aufgelöst");
        consume(gemId, 1);
        get<BagUI>().grantRewards(reply.at(2).records<ItemStack>());
        afterUse({gemId}, CloseWhen::UsedUp);
    };
    confirm("Bestätigen", fmt::format("Schmuck zum Erhalt von {} wirklich auflösen?", dissolvedGems(tables(), gemId)),
            [this, gemId, onDissolved] { sendCommand("downGem", onSuccess(onDissolved), {gemId}); });
}

// The reply lists the gained gems by id, and each entry adds one gem, repeated ids included. The
// size of that list, not the requested count, is the number of bags removed: asking for 10 and
// receiving 4 ids takes out 4 bags.
void ItemDetail::openGemBags(Int bagId, Int count) {
    const auto onOpened = [this, bagId](const Payload& reply) {
        std::vector<ToastEntry> lines;
        for (const Value& gem : reply.at(2).elements()) {
            get<BagUI>().addItem(gem.whole(), 1);
            // A gem without a row in the item table still enters the bag; only its toast line is
            // left out.
            const ItemRow* item = tables().cfg_item.find(gem.whole());
            if (item) lines.push_back({fmt::format("Besitz von ein {}.", item->name)});
        }
        get<MessageManager>().showMessageDelay(lines, kGemToastSeconds);
        consume(bagId, reply.at(2).size());
        afterUse({bagId}, CloseWhen::UsedUp);
    };
    sendCommand("openGem", onSuccess(onOpened), {bagId, count});
}

// Nothing is sent while senior is 0. The reply gives the experience and the number of medals to
// take out, which need not be the requested count. The dialog stays open even when none are left.
void ItemDetail::useMedals(Int itemid, Int count) {
    if (user().senior == 0) return toast("Nicht verfügbar");
    const auto onUsed = [this, itemid](const Payload& reply) {
        const Int experience = reply.at(2).whole();
        toast(fmt::format("Verbesserte Medaillen Exp {}*", experience));
        consume(itemid, reply.at(3).whole());
        get<GameUI>().addUserSeniorExp(experience);
        afterUse({itemid}, CloseWhen::Never);
    };
    sendCommand("useItems", onSuccess(onUsed), {itemid, count});
}

// The handler is passed without onSuccess because it deals with both outcomes: a refusal shows the
// reply's text, and the dialog closes either way. Material is consumed only on success.
void ItemDetail::buildPiece() {
    const auto onReply = [this](const Payload& reply) {
        if (succeeded(reply)) {
            const EquipRecord piece = EquipRecord::from(reply.at(2));
            toast(fmt::format("Erhalt von: {}", getEquipName(tables(), piece)), UICommon::Red);
            consume(kItemMaterial, kMaterialPerPiece);
            get<BagUI>().addEquipToBag(piece, true);
            // The piece is looked up again by eid after it was added, so the details show the
            // user's stored record and not the local one. Without a stored record no details open.
            if (const EquipRecord* stored = user().findEquip(piece.eid)) showDialog<EquipDetail>(*stored);
        } else {
            inform("HINWEIS", reply.at(2).text());
        }
        afterUse({kItemMaterial}, CloseWhen::Always);
    };
    sendCommand("useItem", onReply, {kItemMaterial});
}

// The reply's content is not read: one ticket is taken out and pvb rises by one here.
void ItemDetail::useBossTicket() {
    const auto onUsed = [this](const Payload&) {
        ++user().pvb;
        toast("Verwendet");
        consume(kItemBossTicket, 1);
        afterUse({kItemBossTicket}, CloseWhen::Never);
    };
    sendCommand("useItem", onSuccess(onUsed), {kItemBossTicket});
}

// The lists at 2, 3, 5 and 6 each replace a skill set as a whole, so nothing of the old sets
// remains. Element 4, in their midst, is the new zhanli.
void ItemDetail::useRune(Int runeId) {
    const auto onUsed = [this, runeId](const Payload& reply) {
        toast("Verwendet");
        consume(runeId, 1);
        user().userSkill = skillSetFrom(reply.at(2));
        user().userPvpSkill = skillSetFrom(reply.at(3));
        user().zhanli = reply.at(4).whole();
        user().userCvcSkill = skillSetFrom(reply.at(5));
        user().userBossSkill = skillSetFrom(reply.at(6));
        afterUse({runeId}, CloseWhen::Always);
    };
    sendCommand("upgradeSkill", onSuccess(onUsed), {runeId});
}

// The handler keeps its own copy of the entry, so the reply finds the right stack by id and expiry
// even if the dialog has moved on.
void ItemDetail::useTimedItem(const TimeItem& timed) {
    const auto onUsed = [this, timed](const Payload& reply) {
        toast("Verwendet");
        BagUI& bag = get<BagUI>();
        // A count of -1 takes one piece off the stack with this expiry.
        bag.addTimeItem(timed.itemid, timed.endts, -1);
        bag.setNeedRefresh();
        if (timed.isEventItem()) {
            bag.grantRewards(reply.at(2).records<ItemStack>());
        } else {
            bag.setTimeNeedRefresh();
            get<MainUI>().showBuff();
        }
        afterUse({timed.itemid, timed.endts}, CloseWhen::UsedUp);
    };
    // The same test picks the command here and the handling of its reply above, so keep the two in
    // step: the reply to useActItem is read for rewards, the one to useBuff is not.
    sendCommand(timed.isEventItem() ? "useActItem" : "useBuff", onSuccess(onUsed), {timed.itemid, timed.endts});
}

// Marks the bag as due for a refresh but does not draw it; refreshUI is called from close, or from
// afterUse when the stack is no longer on view.
void ItemDetail::consume(Int itemid, Int count) {
    get<BagUI>().reduceItem(itemid, count);
    get<BagUI>().setNeedRefresh();
}

}  // namespace game
