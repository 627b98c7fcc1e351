/*
 * Lets the player pick a gem, shows what a try costs and how much luck has built up, and sends the
 * try. An accepted request costs the gold and the material whether the gem rises or not;
 * bookOutcome then swaps the gem or sets the new luck. onSelectGem closes the loop by redrawing
 * with the gem that bookOutcome returned, unless another has been picked meanwhile.
 */
#include "UI/Dialog/Forge/GemUp.h"

#include "Model/ClubState.h"
#include "Model/ConfigData.h"
#include "Model/Gems.h"
#include "Model/User.h"
#include "UI/Bag/BagUI.h"
#include "UI/Common/Slots.h"
#include "UI/Dialog/Equipment/ItemSelect.h"

namespace game {

void GemUp::create() {
    loadFrame("res/ui/gem-up.json", "helpGemUp");
    onTap(
        "btn_up", [this] { doGemUp(); }, sound::kNone);
    onTap("item_img_main", [this] { showSubDialog<ItemSelect>(this, isGemId, [this](Int gem) { onSelectGem(gem); }); });
}

void GemUp::onSelectGem(Int gemId) {
    const GemRow& gem = tables().cfg_gem.orBlank(gemId);
    gem_ = gem.itemid;
    UICommon::setItemImg(tables(), ui.image("item_img_main"), gem_, 0, UICommon::ItemName::Hidden);
    ui.label("Label_23").setText(gem.name);
    showCosts(gem);
    showLuck(gem);
}

// The price shown and the gold booked both come from here, so both carry the guild discount.
Int GemUp::needCoin(const GemRow& gem) const {
    return get<ClubState>().discountedGold(static_cast<double>(gem.coin), kClubSkillGemUpgrade);
}

void GemUp::showCosts(const GemRow& gem) const {
    const Int gold = needCoin(gem);
    showCost("Label_expend2", fmt::format("Gold: {} (Aktuell: {})", gold, user().ucoin), user().ucoin >= gold);
    // showCost makes its label visible, so hiding a line without a price has to follow it.
    ui["Label_expend2"].setVisible(gold != 0);

    const Int held = user().getItemCount(gem.needid);
    const std::string& material = tables().cfg_gem.orBlank(gem.needid).name;
    showCost("Label_expend1", fmt::format("{}*{} (Besitzt: {})", material, gem.count, held), held >= gem.count);
    ui["Label_expend1"].setVisible(gem.needid != 0);
}

void GemUp::showLuck(const GemRow& gem) const {
    const Int luck = user().uluck;
    // Luck 30 of 120 gives 0.25, a bar at 25 percent; a maxluck of 0 would divide by zero and
    // counts as full instead.
    const double share = gem.maxluck > 0 ? static_cast<double>(luck) / static_cast<double>(gem.maxluck) : 1;
    ui.label("lbl_luck").setText(gem_ != 0 ? fmt::format("{}/{}", luck, gem.maxluck) : std::to_string(luck));
    ui.bar("luck_bar").setPercent(gem_ != 0 ? 100 * share : 0);
}

void GemUp::doGemUp() {
    if (gem_ == 0) {
        toast("Bitte wähle die Juwelen die Du upgraden willst");
        return playEffect(sound::kClick);
    }
    const GemRow& gem = tables().cfg_gem.at(gem_);
    // The row and its price are copied at sending, since gem_ may name another gem when the reply
    // comes.
    const auto onTried = [this, gem, gold = needCoin(gem)](const Payload& reply) {
        BagUI& bag = get<BagUI>();
        bag.reduceItem(kItemGold, gold);
        bag.reduceItem(gem.needid, gem.count);
        const Int next = bookOutcome(gem.itemid, reply);
        onSelectGem(gem_ == gem.itemid ? next : gem_);
        playEffect(sound::kCoin);
        bag.setNeedRefresh();
        redrawBag();
    };
    sendCommand("upGemnew", onSuccess(onTried), {gem_});
}

// Element 3 changes meaning with the outcome: the new gem's id after a success, the new luck after
// a failure. Any other outcome changes nothing here and keeps the gem.
Int GemUp::bookOutcome(Int gemId, const Payload& reply) const {
    const Int outcome = reply.at(2).whole();
    if (outcome == kGemUpgraded) {
        toast("Upgraden war erfolgreich!");
        get<BagUI>().reduceItem(gemId, 1);
        get<BagUI>().addItem(reply.at(3).whole(), reply.at(4).whole());
        user().uluck = 0;
        return reply.at(3).whole();
    }
    if (outcome == kGemUpgradeFailed) {
        toast("Gescheitert, Fortune Punkte erhöht!", kPaidColor);
        user().uluck = reply.at(3).whole();
    }
    return gemId;
}

}  // namespace game
