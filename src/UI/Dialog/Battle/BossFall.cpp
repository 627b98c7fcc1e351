/*
 * Shows how a boss fight ended, with the spoils below the headline after a win. The page has no
 * fixed height: onShow builds the text first, and fitTo then sizes the panels around it and moves
 * the title.
 */
#include "UI/Dialog/Battle/BossFall.h"

#include "Model/RewardReport.h"
#include "UI/Common/Widgets.h"

namespace game {
namespace {

constexpr RewardWording kWording{.soldSeparator = "\n", .essence = UICommon::Blue3};
constexpr double kMargin = 24;

const char* headline(BattleLog::Result result) {
    if (result == BattleLog::Result::Won) return "Du hast in der Boss Herausforderung gewonnen";
    return result == BattleLog::Result::Lost ? "Gescheitert" : "Boss zurückgezogen, Herausforderung fehlgeschlagen";
}

}  // namespace

void BossFall::create() {
    load("res/ui/Boss_fall.json");
    onTap("Image_2", [this] {
        // Stops running actions and restores full opacity before closing, so that a fade cut short
        // by the tap does not leave the page half transparent when it is shown again.
        ui.nativeUI().setOpacity(Node::kOpaque).stopActions();
        close();
    });
}

void BossFall::onShow(const BattleLog& log, const ChestFind& chest) {
    ui.label("lbl_txt").setText(headline(log.result));
    ui["pnl_txt"].removeChildren();
    // The panel was emptied above, so without a win the page shrinks to the headline and its
    // margins.
    if (!log.won()) return fitTo(0);
    RichText& text = UICommon::createRichText(ui["pnl_txt"], rewardRuns(log.spoils, chest));
    // Puts the top of the text at the height that fitTo is about to give the panel.
    text.setAlign(engine::Align::Centre).setPosition({0, text.size().height});
    fitTo(text.size().height);
}

TextRuns BossFall::rewardRuns(const Spoils& spoils, const ChestFind& chest) const {
    return RewardReport(tables(), kWording)
        .add(fmt::format("Erf+{}", spoils.exp), UICommon::Purple)
        .add(fmt::format(" Gold+{}", spoils.gold), kGoldOnDark)
        .addUnlessZero(" Essenz+{}", spoils.essence, UICommon::Blue3)
        .addUnlessZero(" Edelsteine * {}", spoils.gems, UICommon::Blue3)
        .add("\n")
        .addDrops(spoils.drops)
        .addChest(chest)
        .runs();
}

void BossFall::fitTo(double textHeight) {
    const auto setHeight = [](Node& node, double height) { node.setSize({node.size().width, height}); };
    Node& title = ui["lbl_txt"];
    // A text of 200 and a title of 30 give 200 + 30 + 48 = 278, and the title's y becomes 278 - 24
    // - 15 = 239.
    const double height = textHeight + title.size().height + 2 * kMargin;
    setHeight(ui["pnl_txt"], textHeight);
    setHeight(ui["Image_2"], height);
    setHeight(ui["Panel_42"], height);
    title.setPosition({title.position().x, height - kMargin - title.size().height / 2});
}

}  // namespace game
