#pragma once

#include <variant>

#include "Model/ShopGoods.h"
#include "Model/TimeItem.h"
#include "UI/Page.h"

namespace game {

/// One item with its description, and either its use or, for a shop's offer, its price and a buy button.
class ItemDetail : public Dialog {
public:
    /// The item is in the bag.
    struct Held {};
    using Source = std::variant<Held, TimeItem, ShopGoodInfo, SecretShopGood, HonorGood>;

    using Dialog::Dialog;
    void onShow(Int itemid, const Source& source = Held{});
    /// Also redraws the bag.
    void close();

private:
    /// A stack in the bag. Only a timed item has an expiry.
    struct Stack {
        Int itemid = 0;
        Int endts = 0;
        bool operator==(const Stack&) const = default;
    };
    enum class CloseWhen { Never, UsedUp, Always };

    void create() override;
    void show(Held);
    void show(const TimeItem& timed);
    void show(const ShopGoodInfo& good);
    void show(const SecretShopGood& good);
    void show(HonorGood good);
    void showItem(Int count, Int quality = 0);
    void offer(std::string_view button, Callback action, std::string_view sound = sound::kClick);
    void offerPurchase(Callback buy);
    void offerClose();

    const TimeItem* timedEntry(Stack stack) const;
    Int countOf(Stack stack) const;
    /// Shows the outcome of a use, unless the dialog has moved on to something else.
    void afterUse(Stack stack, CloseWhen closeWhen);

    // ItemUses.cpp
    void offerUse();
    void offerOneOrTen(void (ItemDetail::*use)(Int itemid, Int count), std::string_view sound);
    void offerGemUses();
    void upgradeGem(Int gemId);
    void askToDissolve(Int gemId);
    void openGemBags(Int bagId, Int count);
    void useMedals(Int itemid, Int count);
    void buildPiece();
    void useBossTicket();
    void useRune(Int runeId);
    void useTimedItem(const TimeItem& timed);
    void consume(Int itemid, Int count);

    Int itemid_ = 0;
    /// Absent while an offer is shown.
    std::optional<Stack> held_;
};

}  // namespace game
