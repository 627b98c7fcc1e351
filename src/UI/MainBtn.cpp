/*
 * Wires the buttons of the bottom bar to the screens they open and keeps the badges on them up to
 * date. Opening a screen can also clear its badge, check the player's level and move the tutorial
 * on. The badge setters may be called at any time, but they take effect only while the bar exists.
 */
#include "UI/MainBtn.h"

#include "Model/Unlocks.h"
#include "Model/User.h"
#include "UI/Bag/BagUI.h"
#include "UI/Common/Animations.h"
#include "UI/Tutorial.h"
#include "base/Log.h"

namespace game {
namespace {

struct GuideButton {
    std::string_view key;
    std::string_view button;
};

// Several guide keys can share a button: three of them point at the equipment button, and two at
// the skill button.
constexpr GuideButton kGuideButtons[] = {
    {"main", "btn_main"},          {"powerEle", "btn_equip"},      {"enchant", "btn_equip"},
    {"senior", "btn_equip"},       {"skillupgradeBag", "btn_bag"}, {"skill", "btn_skill"},
    {"skillupgrade", "btn_skill"}, {"partner", "btn_hire"},        {"battle", "btn_battle"},
};

}  // namespace

void MainBtn::create() {
    load("res/ui/main_btn.json");
    onTap("btn_main", [this] { openHub(); });
    onTap("btn_equip", [this] { openGear(); });
    onTap("btn_bag", [this] { openBag(); });
    onTap("btn_skill", [this] { openSkills(); });
    onTap("btn_hire", [this] { openPartners(); });
    onTap("btn_battle", [this] { openBattle(); });
    for (const auto& [key, button] : kGuideButtons) get<Tutorial>().attach(key, ui[button]);
    for (const char* badge : {"img_max_bag", "img_new_equip", "img_new_hire"}) addNewSparkle(ui[badge]);
    // Calls made before the bar existed returned early, so the bag's state is tested afresh here.
    checkMaxBag();
}

void MainBtn::checkMaxBag() {
    if (!created()) return;
    const Int pieces = get<BagUI>().bagNum();
    cclog("bag holds {} of {}", pieces, user().bag);
    // A bag with exactly as many pieces as its capacity is already full: 50 of 50 shows the badge,
    // 49 of 50 hides it.
    const bool full = pieces >= user().bag;
    showBadge("img_max_bag", full);
    if (full) get<Tutorial>().setGuide("delequipnew");
}

void MainBtn::setNewEquip(Int count) {
    showBadge("img_new_equip", count > 0);
}

void MainBtn::setNewPartnerEquip(Int count) {
    showBadge("img_new_hire", count > 0);
}

void MainBtn::showBadge(std::string_view badge, bool shown) {
    // A change that arrives while the bar does not exist is dropped, not remembered for later.
    if (created()) ui[badge].setVisible(shown);
}

void MainBtn::openHub() {
    switchTo("mainUI");
    get<Tutorial>().removeGuideIcon("main");
}

void MainBtn::openGear() {
    setNewEquip(0);
    switchTo("equipUI");
    // The screen opens at any level, but the guide moves on only once elements are unlocked.
    if (user().ulv >= unlock::kElements) get<Tutorial>().follow("powerEle");
}

void MainBtn::openBag() {
    switchTo("bagUI");
    get<BagUI>().doOpenNormal();
    newEquipNum = 0;
}

void MainBtn::openSkills() {
    // Leaves before the switch, so a locked screen neither opens nor advances the guide.
    if (user().ulv < unlock::kSkills) return toast("Wird auf Level 5 freigeschaltet");
    switchTo("skillUI");
    get<Tutorial>().follow("skill");
}

void MainBtn::openPartners() {
    // A locked page also keeps its badge, which is cleared only once the player gets past this
    // test.
    if (user().ulv < unlock::kPartners) return toast("Freischaltung ab Lv.15");
    setNewPartnerEquip(0);
    switchTo("partnerUI");
    get<Tutorial>().follow("partner");
}

void MainBtn::openBattle() {
    switchTo("battleUI");
    get<Tutorial>().follow("battle");
}

}  // namespace game
