/*
 * Feeds chosen prey to the artifact `equip_` to raise its experience. `equips_` holds the prey and
 * is empty until the picker delivers some; the redraw shows rank, tray and price from the two. The
 * button may ask first and then sends the artifact's id with the prey. The reply brings the grown
 * artifact, the gold paid and the essence gained, and the bag is brought up to date before the new
 * record is taken over.
 */
#include "UI/Dialog/Forge/EquipTunshi.h"

#include <algorithm>

#include "Model/Artifacts.h"
#include "Model/ForgePrices.h"
#include "Model/User.h"
#include "UI/Bag/BagUI.h"
#include "UI/Dialog/Equipment/BagSelect.h"
#include "UI/Dialog/Forge/PieceWidgets.h"

namespace game {

void EquipTunshi::create() {
    loadFrame("res/ui/equip-tunshi.json", "helpTunshi");
    onTap("item_img_main", [] {});
    onTap(
        "btn_do", [this] { askToDevour(); }, sound::kNone);
    // Automatic picking reports back through the callback, with this dialog left open. A tap on
    // the tray closes it instead and leaves the choice to the picker.
    onTap("btn_auto_select",
          [this] { get<BagSelect>().doOpenTunshi(equip_, [this](const Prey& pick) { onShow(equip_, pick); }); });
    onTrayTap(*this, [this] {
        close();
        get<BagSelect>().doOpenTunshi(equip_);
    });
}

void EquipTunshi::leave() {
    close();
    get<BagSelect>().refreshSelectedListE();
}

void EquipTunshi::onShow(const EquipRecord& artifact, std::optional<Prey> chosen) {
    equips_ = std::move(chosen);
    PieceDialog::onShow(artifact);
}

void EquipTunshi::refreshUI() {
    using UICommon::EquipMode;
    UICommon::setEquipImg(tables(), ui.image("item_img_main"), &equip_, UICommon::EmptyLook::Plus, EquipMode::Tunshi);
    showRank();
    // No choice counts as empty prey, so tray and price need no special case. The price line is
    // hidden further down in that case.
    const Prey prey = equips_.value_or(Prey{});
    showTray(*this, prey, EquipMode::Tunshi);
    const Int gold = devourGold(tables(), equip_, prey);
    showCost("lbl_coin", fmt::format("Gold: {} (Besitz: {})", gold, user().ucoin), user().ucoin > gold,
             UICommon::Green);
    ui["lbl_coin"].setVisible(equips_.has_value());
}

void EquipTunshi::showRank() const {
    const auto [lo, hi] = rankBounds(equip_);
    // `advexp` runs on across ranks, so the lower bound is taken off. With bounds 200 and 500, an
    // experience of 260 shows as 60/300 and fills 20% of the bar.
    const Int gathered = equip_.advexp - lo;
    const Int needed = hi - lo;
    ui.label("lbl_lv").setText(fmt::format("Artefakt Rang: {}", equip_.advlv));
    ui.label("lbl_exp").setText(fmt::format("Exp: {}/{}", gathered, needed));
    // Equal bounds leave nothing to gather; the bar stays empty instead of dividing by zero.
    ui.bar("expbar").setPercent(needed > 0 ? 100 * static_cast<double>(gathered) / static_cast<double>(needed) : 0);
    ui.label("lbl_adv").setText(artifactText(tables(), equip_));
}

void EquipTunshi::askToDevour() {
    if (!equips_ || equips_->empty()) return toast("Bitte wähle das Artefakt zum verschlingen");
    // Artifact and prey are copied before the question, so the answer applies to the very pieces
    // it was asked about.
    const auto devour = [this, eid = equip_.eid, prey = *equips_] { doTunshi(eid, prey); };
    const auto hasTwoProperties = [](const EquipRecord& piece) { return piece.advp > kDoubleArtifact; };
    if (std::ranges::none_of(*equips_, hasTwoProperties)) return devour();
    confirm("Hinweis",
            "Die Ausrüstung die Du vernichten willst enthält Artefakte, bist Du sicher, dass Du fortfahren willst?",
            devour);
}

void EquipTunshi::doTunshi(Int eid, const Prey& prey) {
    const auto onDevoured = [this, eid, prey](const Payload& reply) {
        const Int essence = reply.at(4).whole();
        if (essence > 0) toast(fmt::format("Kompletiert! Du hast erhalten: Essenz*{}", essence));
        BagUI& bag = get<BagUI>();
        for (const EquipRecord& piece : prey) bag.removeEquipFromBag(piece.eid);
        bag.addItem(kItemEssence, essence);
        bag.reduceItem(kItemGold, reply.at(3).whole());
        playEffect(sound::kConsolidate);
        // Prey chosen for another artifact in the meantime is kept. The reset comes before
        // `takeOver`, so a redraw from there no longer shows the devoured pieces.
        if (equip_.eid == eid) equips_.reset();
        takeOver(EquipRecord::from(reply.at(2)));
    };
    sendCommand("upAdvp", onDone(onDevoured, "Gescheitert: {}"), {eid, equipToString(prey)});
}

}  // namespace game
