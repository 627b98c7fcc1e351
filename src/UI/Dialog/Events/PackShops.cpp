/*
 * Sells packs for gems in several event shops that share one flow and differ in a table of rules.
 * PackShop wires the buttons, and a tap runs through mayBuy(), stepOf() and priceOf() into
 * payGems(), whose success ends in bought(). Subclasses override those steps where prices, stock
 * or earlier purchases matter, and fill their state from the info reply in draw(). Where they
 * override wire(), they call the base version for the numbered buttons and then clear their own
 * state.
 */
#include "Model/EventOffers.h"
#include "Model/User.h"
#include "UI/Dialog/Events/EventDialog.h"
#include "UI/MainUI.h"

namespace game {
namespace {

struct ShopRules {
    const char* infoCommand;
    const char* buyCommand;
    /// The buy buttons are numbered from 1; a shop with a single pack numbers neither its button nor its order.
    const char* button;
    Int packs;
    // Used by the base priceOf() alone. Shops that override it, because their prices come from the
    // server or a table, leave this at 0.
    Int fixedPrice = 0;
    GemStep step;
};

constexpr std::string_view kMoreGemsNeeded = "Mehr Edelsteine benötigt.";
constexpr GemStep kTestFirst{.test = GemStep::Test::BeforeAsking, .tooFew = kMoreGemsNeeded};

constexpr ShopRules kHeroPacks{"getAct20001Info", "getAct20001Reward", "btn_buy_", 4, kHeroPackPrice};
constexpr ShopRules kFestivePacks{"getAct33Info", "getAct33Reward", "btn_buy_", 4, 0, kTestFirst};
constexpr ShopRules kVisitorPack{"getAct35Info", "getAct35Reward1", "btn_buy", 1, kVisitorPackPrice, kTestFirst};
constexpr ShopRules kOutfit{"getAct40Info",
                            "getAct40Reward",
                            "btn_buy",
                            kOutfitPrices.size(),
                            0,
                            {.question = "Kostet {} Edelsteine, fortfahren?", .tooFew = "Unzureichende Edelsteine"}};
constexpr ShopRules kMysticPacks{
    "getAct49Info",
    "getAct49Reward",
    "btn_buy",
    3,
    0,
    {.question = "Kostet {} Edelteine, bestätigen", .tooFew = kMoreGemsNeeded, .receipt = "Edelsteine -{}"}};

/// Sells packs for gems, one for each tap. A shop that keeps a state of its own overrides the steps that use it.
class PackShop : public EventFamily<ShopRules> {
public:
    using EventFamily::EventFamily;

    void onShow() override {
        askState(rules.infoCommand, [this](const Payload& reply) { draw(reply); });
    }

protected:
    void wire() override {
        for (Int pack = 1; pack <= rules.packs; ++pack) {
            // With several packs the number is appended, so pack 2 of btn_buy_ is btn_buy_2; a
            // single pack uses the name as it stands.
            onTap(rules.packs == 1 ? rules.button : numbered(rules.button, pack), [this, pack] { buyGift(pack); });
        }
    }

    // Price and step are looked up at the moment of the tap, so an order uses the latest state the
    // shop has received. Pack 2 of several is sent as the parameter 2, a single pack without any.
    void buyGift(Int pack) {
        if (!mayBuy(pack)) return;
        payGems(stepOf(pack), {.cost = priceOf(pack),
                               .command = rules.buyCommand,
                               .params = rules.packs == 1 ? Params{} : Params{pack},
                               .onPaid = [this, pack](const Payload& reply) { bought(pack, reply); }});
    }

    /// Shows either a button or the label that takes its place once it has been used.
    void showUsed(std::string_view button, std::string_view label, bool used) const {
        ui[button].setVisible(!used);
        ui[label].setVisible(used);
    }

    virtual void draw(const Payload&) {}
    virtual bool mayBuy(Int /*pack*/) const { return true; }
    virtual Int priceOf(Int /*pack*/) const { return rules.fixedPrice; }
    virtual GemStep stepOf(Int /*pack*/) const { return rules.step; }
    virtual void bought(Int /*pack*/, const Payload& reply) { grant(reply.at(2)); }
};

/// Four packs with a stock, and one that is sold only once.
class Activity33 : public PackShop {
public:
    using PackShop::PackShop;

private:
    // Lies outside the range from 1 that the base class wires, so it needs its own tap handler. It
    // is still sent as the parameter 0, since the shop has more than one pack.
    static constexpr Int kOneTimePack = 0;

    void wire() override {
        PackShop::wire();
        mark_ = false;
        price_ = left_ = {};
        onTap("btn_buy_0", [this] { buyGift(kOneTimePack); });
    }

    void draw(const Payload& reply) override {
        setMark(reply.at(2).whole() != 0);
        // Has to be stored before the labels are written, as priceOf() reads it.
        price_ = reply.at(3);
        for (Int pack = 1; pack <= rules.packs; ++pack) {
            ui.label(numbered("lbl_price_", pack)).setText(fmt::format("{} Edelsteine Preis", priceOf(pack)));
        }
        refreshGiftLeft(reply.at(4));
        showTime(reply.at(5));
    }

    bool mayBuy(Int pack) const override {
        // The one-time pack depends on its mark alone; neither the VIP level nor the stock is
        // asked for.
        if (pack == kOneTimePack) return passes({{!mark_, "Nur ein Kauf."}});
        return passes({{user().vip >= kFestivePackVip, "Nicht käuflich"}, {leftOf(pack) > 0, "Ausverkauft"}});
    }

    Int priceOf(Int pack) const override { return pack == kOneTimePack ? kOneTimePackPrice : price_.at(pack).whole(); }
    Int leftOf(Int pack) const { return left_[numbered("sum", pack)].whole(); }

    void bought(Int pack, const Payload& reply) override {
        // The mark is set here because only the stock is read from this reply. Its place differs
        // too: the stock is at 3 after a purchase, while in the info reply 3 holds the prices and
        // 4 the stock.
        if (pack == kOneTimePack) setMark(true);
        grant(reply.at(2));
        refreshGiftLeft(reply.at(3));
    }

    void setMark(bool sold) {
        mark_ = sold;
        showUsed("btn_buy_0", "lbl_buy_0", sold);
    }

    void refreshGiftLeft(const Value& stock) {
        left_ = stock;
        for (Int pack = 1; pack <= rules.packs; ++pack) {
            ui.label(numbered("lbl_left_", pack)).setText(fmt::format("Übrig: {} Stück.", leftOf(pack)));
        }
    }

    bool mark_ = false;
    Value price_;
    Value left_;
};

/// One pack, and three login rewards that are claimed in order.
class Activity35 : public PackShop {
public:
    using PackShop::PackShop;

private:
    void wire() override {
        PackShop::wire();
        claimable_ = false;
        claimed_ = 0;
        for (Int day = 1; day <= kLoginRewards; ++day) {
            onTap(numbered("btn_reward_", day), [this, day] { reward(day); });
        }
    }

    void draw(const Payload& reply) override {
        claimable_ = reply.at(2)["ts"].whole() == 1;
        claimed_ = reply.at(2)["v1"].whole();
        refreshInfo();
        showTime(reply.at(3));
    }

    bool mayBuy(Int) const override { return passes({{user().vip >= kVisitorPackVip, "VIP2 benötigt"}}); }

    void reward(Int day) {
        // Only the day right after the last claimed one is open: with claimed_ at 1, day 2 can be
        // claimed, and days 1 and 3 get the message.
        if (!claimable_ || claimed_ != day - 1) return toast(fmt::format("Mehr Logins benötigt: {}.", day));
        request("getAct35Reward2", [this, day](const Payload& reply) {
            claimed_ = day;
            // Closes the next day's reward until a new info reply says that it may be claimed.
            claimable_ = false;
            refreshInfo();
            toast(reply.at(2).text());
        });
    }

    void refreshInfo() const {
        for (Int day = 1; day <= kLoginRewards; ++day) {
            // With claimed_ at 2, days 1 and 2 show their label and day 3 keeps its button.
            showUsed(numbered("btn_reward_", day), numbered("lbl_state", day), day <= claimed_);
        }
    }

    bool claimable_ = false;
    Int claimed_ = 0;
};

/// Three pieces that work as buffs, sold one by one or as a set.
class Activity40 : public PackShop {
public:
    using PackShop::PackShop;

private:
    void wire() override {
        PackShop::wire();
        state_ = {};
        mark_ = false;
    }

    void draw(const Payload& reply) override {
        showTime(reply.at(3));
        for (const auto& [key, value] : reply.at(2).members()) state_.set(key, value.whole());
        get<MainUI>().showBuff();
        for (Int piece = 1; piece <= kOutfitPieces; ++piece) {
            // Once true it stays true for the rest of the loop and for later replies; only wire()
            // takes it back.
            mark_ = mark_ || !onOffer(piece);
            showUsed(numbered("btn_buy", piece), numbered("lbl_state", piece), !onOffer(piece));
        }
    }

    bool onOffer(Int piece) const { return state_[numbered("v", piece)].wholeIfPresent() == 0; }
    bool mayBuy(Int pack) const override {
        // A number above kOutfitPieces means the set, which needs all pieces unbought, while a
        // single piece only looks at its own entry.
        return passes({{pack > kOutfitPieces ? !mark_ : onOffer(pack), "Gekauft"}});
    }
    // Packs count from 1 and the table from 0, so pack 1 takes the first price.
    Int priceOf(Int pack) const override { return kOutfitPrices.at(pack - 1); }

    GemStep stepOf(Int pack) const override {
        // A copy, because the rules are shared constants. Only single pieces get the longer
        // warning; the set keeps the question from the rules.
        GemStep step = rules.step;
        if (pack <= kOutfitPieces) {
            step.question =
                "Kosten von {} Edelsteinen für Ausrüstung. Wurde einzelne Ausrüstung erworben, kann kein Set mehr "
                "gekauft werden, fortfahren?";
        }
        return step;
    }

    void bought(Int, const Payload&) override {
        get<MainUI>().showBuff();
        toast("Abgeschlossen");
    }

    Value state_;
    /// Whether a single piece has been seen bought, which rules out the set.
    bool mark_ = false;
};

/// Three packs whose prices change with each purchase.
class Activity49 : public PackShop {
public:
    using PackShop::PackShop;

    void onShow() override {
        // The time is shown separately, as draw() takes nothing but the prices from the info
        // reply.
        showListedTime();
        PackShop::onShow();
    }

private:
    void wire() override {
        PackShop::wire();
        price_ = {};
    }

    void draw(const Payload& reply) override { refreshInfo(reply.at(2)); }
    // No prices are known until the first reply, so an early tap is dropped without a message and
    // no order goes out.
    bool mayBuy(Int) const override { return price_.present(); }
    Int priceOf(Int pack) const override { return price_[numbered("n", pack)].whole(); }

    void bought(Int, const Payload& reply) override {
        // The purchase has changed the prices, and the next tap must be charged by the new ones,
        // which priceOf() reads from price_.
        refreshInfo(reply.at(3));
        grant(reply.at(2));
    }

    void refreshInfo(const Value& prices) {
        price_ = prices;
        for (Int pack = 1; pack <= rules.packs; ++pack) {
            ui.label(numbered("lbl_price", pack)).setText(fmt::format("Preis: {}Edelst.", priceOf(pack)));
        }
    }

    Value price_;
};

}  // namespace

void listPackShops(Catalog& catalog) {
    // This shop has a fixed price and no state, so the base class serves it unchanged and its info
    // reply draws nothing.
    addEvent<PackShop>(catalog, "ActLevel_1", kHeroPacks);
    addEvent<Activity33>(catalog, "Activity33", kFestivePacks);
    addEvent<Activity35>(catalog, "Activity35", kVisitorPack);
    addEvent<Activity40>(catalog, "Activity40", kOutfit);
    addEvent<Activity49>(catalog, "Activity49", kMysticPacks);
}

}  // namespace game
