/*
 * Raises one element at a time for shards and gold. type_ selects the element; refresh reads its
 * level from the user and hands it to the methods that draw levels, bonus bands and cost. advance
 * checks the limits and sends upgradeElement, and onAdvanced books level, power and cost before it
 * redraws. The panel must be bound by create before anything is drawn.
 */
#include "UI/Dialog/Elements/ElementPractice.h"

#include <algorithm>

#include "Model/ConfigData.h"
#include "Model/Elements.h"
#include "Model/User.h"
#include "UI/Bag/BagUI.h"

namespace game {

void ElementPractice::create(const View& panel) {
    ui_ = panel;
    for (const Int element : kElements) {
        onTap(ui_[numbered("btn_name", element)], [this, element] { setType(element); });
    }
    onTap(ui_["btn_advance"], [this] { advance(); });
}

void ElementPractice::setType(Int element) {
    type_ = element;
    refresh();
}

// The clamp keeps the level between 0 and kMaxElementLevel, which is why the drawing methods can
// test for the top level with a plain equality.
Int ElementPractice::levelOf(Int element) const {
    return std::clamp<Int>(entryOrZero(user().elementLevel, element), 0, kMaxElementLevel);
}

// The row of the level to be reached holds the price and the required player level: at level 4 it
// is the row of level 5. The drawing methods turn back at the top level before they ask for it.
const ElementRow& ElementPractice::nextStep(Int element) const {
    return tables().cfg_element.orBlank(elementKey(element, levelOf(element) + 1));
}

void ElementPractice::refresh() const {
    const Int level = levelOf(type_);
    highlight();
    showLevels(level);
    showBands(level);
    setCostLbl(level);
    // These labels speak of the level ahead. At the top level showLevels and showBands do not
    // write them, so they must be hidden or they would keep the text of an element viewed earlier.
    for (const char* ahead : {"lbl_info3", "lbl_info4", "lbl_info8", "lbl_info9", "lbl_no"}) {
        ui_[ahead].setVisible(level < kMaxElementLevel);
    }
}

void ElementPractice::highlight() const {
    for (const Int element : kElements) {
        const bool chosen = element == type_;
        ui_.image(numbered("img_inside", element))
            .setImage(chosen ? "res/ui/images/img_333.png" : "res/ui/images/img_332.png");
        ui_.button(numbered("btn_name", element))
            .setImage(chosen ? "res/ui/button/btn_138_01.png" : "res/ui/button/btn_138.png");
        ui_[numbered("img_back", element)].setVisible(chosen);
        ui_[numbered("lbl_name", element)].setColor(chosen ? UICommon::Gold : UICommon::White);
    }
}

void ElementPractice::showLevels(Int level) const {
    ui_.label("lbl_info1").setText(fmt::format("Aktuelles Level: {}", level));
    ui_.label("lbl_info2").setText(elementEffectText(tables(), type_, level));
    if (level == kMaxElementLevel) return;
    ui_.label("lbl_info3")
        .setText(fmt::format("Nächstes Level: {} (Player Level: {})", level + 1, nextStep(type_).ulv));
    ui_.label("lbl_info4").setText(elementEffectText(tables(), type_, level + 1));
}

void ElementPractice::showBands(Int level) const {
    const auto show = [this](const char* heading, const char* text, Int bandLevel, Band band) {
        ui_.label(heading).setText(fmt::format("Lv.{} Bonus", bandLevel));
        ui_.label(text).setText(elementBandText(tables(), type_, bandLevel, band));
    };
    // Rounds down to the start of the band. If a band were 10 levels, level 27 would give 20 as
    // the reached bonus and 30 as the next, and level 7 would give 0 and 10.
    const Int reached = level - level % kElementBand;
    show("lbl_info6", "lbl_info7", reached, Band::Reached);
    if (level < kMaxElementLevel) show("lbl_info8", "lbl_info9", reached + kElementBand, Band::Next);
}

void ElementPractice::setCostLbl(Int level) const {
    Label& shards = ui_.label("lbl_info11");
    Label& gold = ui_.label("lbl_info12");
    if (level == kMaxElementLevel) {
        shards.setText("Max Level erreicht.").setColor(UICommon::Green);
        gold.setText("");
        return;
    }
    const ElementRow& step = nextStep(type_);
    const Int held = user().getItemCount(shardItem(type_));
    shards.setText(fmt::format("{} {}/{}", shardName(type_), held, step.count));
    // Red means too little. Holding exactly the price is green, in line with the check in advance,
    // which also accepts an equal amount.
    shards.setColor(step.count > held ? UICommon::Red : UICommon::Green);
    gold.setText(fmt::format("Gold: {}", step.coin))
        .setColor(step.coin > user().ucoin ? UICommon::Red : UICommon::Gold);
}

// The ceiling depends on the element and the player's level, so it is asked from getTopPile
// instead of being compared with kMaxElementLevel.
void ElementPractice::advance() const {
    if (levelOf(type_) >= getTopPile(type_, user().ulv)) return toast("Max Level erreicht.");
    const ElementRow& step = nextStep(type_);
    if (user().getItemCount(shardItem(type_)) < step.count || user().ucoin < step.coin) {
        return toast("Mehr Material benötigt.");
    }
    // The element is copied, because type_ may point to another one by the time the reply comes.
    const auto book = [this, element = type_](const Payload& reply) { onAdvanced(element, reply.at(3).whole()); };
    sendCommand("upgradeElement", onSuccess(book), {type_});
}

/// The cost is looked up now: of two steps under way, the second costs more than was on show.
void ElementPractice::onAdvanced(Int element, Int power) const {
    // Must be read before the level is raised. Going from 4 to 5, it yields the row of 5; one line
    // later the same call would yield the row of 6.
    const ElementRow& step = nextStep(element);
    user().elementLevel[element] = levelOf(element) + 1;
    user().onEleProps(user().elementLevel);
    // Set after onEleProps, so that the power from the reply is the figure that stays.
    user().zhanli = power;
    BagUI& bag = get<BagUI>();
    bag.reduceItem(shardItem(element), step.count);
    bag.reduceItem(kItemGold, step.coin);
    bag.setNeedRefresh();
    toast("Abgeschlossen!");
    toast(fmt::format("Kostet {} Scherben", step.count));
    toast(fmt::format("Goldverbrauch {}", step.coin));
    refresh();
}

}  // namespace game
