/*
 * Shows the pack for the current tier of gem purchases and lets the player claim it. Opening asks
 * for the state, draws the offer, the taken pack or a closing summary, and remembers in `isget_`
 * whether a claim is open. A claim books the pack and then asks for the state again, so that the
 * screen follows the server. The two extra gifts are requested on their own and leave that state
 * alone.
 */
#include "Model/ConfigData.h"
#include "Model/EventLadders.h"
#include "UI/Common/Widgets.h"
#include "UI/Dialog/Events/EventDialog.h"
#include "UI/Dialog/Events/EventWidgets.h"

namespace game {
namespace {

constexpr Int kOnOffer = 0;
constexpr Int kTaken = 1;

constexpr double kTermsSize = 18;
constexpr double kMissingSize = 20;
constexpr Color kBrown{139, 69, 19};
constexpr Color kLeafGreen{10, 156, 56};

struct SupremeState {
    Int isget = 0;
    Int claimed = 0;
    Int gemsBought = 0;
    std::vector<ItemStack> pack;
    Int gemsNeeded = 0;

    // Both gem amounts arrive in charge units and are converted by the same factor, so that
    // showOffer can subtract one from the other.
    static SupremeState from(const Value& record) {
        return {record["isget"].whole(), tierOf(kSupremeTiersInUnits, record["step"].whole()),
                record["charge"].whole() * kGemsPerChargeUnit, record["reward"].at(1).records<ItemStack>(),
                record["reward"].at(2).whole() * kGemsPerChargeUnit};
    }
};

/// Five packs, unlocked one after the other by the gems bought, and two extra gifts.
class Activity14 : public EventDialog {
public:
    using EventDialog::EventDialog;
    void onShow() override;

private:
    void wire() override;
    void draw(const SupremeState& state) const;
    void showOffer(const SupremeState& state) const;
    void showTerms(const char* lead, Int gems, Color gemsColor) const;
    void showSummary() const;
    void showPack(const std::vector<ItemStack>& pack) const;
    void getGift();
    void getCostGift(Int number) const;

    // Empty until the first reply. An empty optional equals no value, so getGift does nothing
    // before the state is known.
    std::optional<Int> isget_;
};

void Activity14::wire() {
    isget_.reset();
    onTap("btn_gift", [this] { getGift(); });
    for (const Int number : {1, 2}) onTap(numbered("btn_g", number), [this, number] { getCostGift(number); });
    // Hides the slots until the state arrives.
    showPack({});
}

void Activity14::onShow() {
    askState("getAct14Info", [this](const Payload& reply) {
        const auto state = SupremeState::from(reply.at(2));
        isget_ = state.isget;
        showTime(reply.at(3), "Label_55");
        draw(state);
    });
}

void Activity14::draw(const SupremeState& state) const {
    // Both panels are emptied first, because only showOffer fills the second one; its sentence
    // would otherwise remain after the pack is taken.
    ui["pnl_cost1"].removeChildren();
    ui["pnl_cost2"].removeChildren();
    ui.label("lbl_num").setText(numbered("Angefordert: ", state.claimed));
    // Comes before the tests of `isget`, so that once the last tier is claimed the summary is
    // shown whatever that field says.
    if (state.claimed == std::ssize(kSupremeTiersInUnits)) return showSummary();
    if (state.isget == kOnOffer) showOffer(state);
    if (state.isget == kTaken) {
        showTerms("Gebühr für spezielle Belohnungen", state.gemsNeeded, UICommon::Green);
        ui["btn_gift"].setVisible(false);
    }
    showPack(state.pack);
}

void Activity14::showOffer(const SupremeState& state) const {
    showTerms("Kaufe Edelsteine um exklusive Belohnungen anzufordern. Kaufe jetzt!", state.gemsNeeded, kLeafGreen);
    // Needing 1000 with 300 bought leaves 700; with 1500 bought it is 0 rather than -500.
    const Int missing = std::max(state.gemsNeeded - state.gemsBought, Int{0});
    showRunsApart(ui["pnl_cost2"], {RTE(", dann klicke", kMissingSize, UICommon::White),
                                    RTE(std::to_string(missing), kMissingSize, UICommon::Red),
                                    RTE("Edelsteine zur Freischaltung", kMissingSize, UICommon::White)});
    // Shown even while gems are missing; getGift does not compare the amounts either and leaves
    // the answer to the server.
    ui["btn_gift"].setVisible(true);
}

void Activity14::showTerms(const char* lead, Int gems, Color gemsColor) const {
    showRunsApart(ui["pnl_cost1"], {RTE(lead, kTermsSize, kBrown), RTE(std::to_string(gems), kTermsSize, gemsColor),
                                    RTE("Edelsteine zur Inanspruchnahme überlegener Geschenke:", kTermsSize, kBrown)})
        .setAlign(engine::Align::Centre);
}

void Activity14::showSummary() const {
    // Totals written out by hand, not added up from the packs.
    static const std::vector<ItemStack> kAllPacks{{kItemGems, 4000}, {kItemLargeGemBag, 8}, {kItemGold, 2'000'000}};
    showCentredText(ui["pnl_cost1"], {RTE("Supreme Packs wurden alle angefordert:", kTermsSize, kBrown)});
    ui["btn_gift"].setVisible(false);
    showPack(kAllPacks);
}

void Activity14::showPack(const std::vector<ItemStack>& pack) const {
    // The layout sets the number of slots: the loop ends at the first number without a picture, so
    // they have to be numbered from 1 without a gap. With 4 slots, a pack of 3 hides the fourth,
    // and a pack of 5 shows only its first 4.
    for (Int slot = 1; ui.find(numbered("img_th", slot)); ++slot) {
        const bool filled = slot <= std::ssize(pack);
        for (const char* stem : {"img_th", "lbl_th", "lbl_num"}) ui[numbered(stem, slot)].setVisible(filled);
        if (!filled) continue;
        const ItemStack& reward = pack[slot - 1];
        showRewardPicture(tables(), ui.image(numbered("img_th", slot)), reward);
        ui.label(numbered("lbl_th", slot)).setText(tables().cfg_item.orBlank(reward.itemid).name);
        ui.label(numbered("lbl_num", slot)).setText(std::to_string(reward.count));
    }
}

void Activity14::getGift() {
    if (isget_ != kOnOffer) return;
    request("getAct14Reward", [this](const Payload& reply) {
        grantByBag(reply.at(2));
        // `isget_` changes only when this new state arrives.
        onShow();
    });
}

void Activity14::getCostGift(Int number) const {
    // The screen is not refreshed afterwards, as nothing it draws depends on these gifts.
    request("getAct14Gift", [this](const Payload& reply) { grantByBag(reply.at(2)); }, {number});
}

}  // namespace

void listSupremePacks(Catalog& catalog) {
    addEvent<Activity14>(catalog, "Activity14");
}

}  // namespace game
