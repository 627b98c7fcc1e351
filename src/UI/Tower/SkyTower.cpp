/*
 * Runs the tower screen: it shows one floor with its boss, moves between floors and difficulties,
 * and starts the challenge, the paid skip of the cooldown and the reset. enter() gets the server's
 * opening data, onShow() keeps it and requests the ranking and the player's record, and
 * applyRecord() draws from that record. tid_ names the floor on show, and myinfo_ stays empty
 * until the first record arrives, so handlers that can be tapped earlier test it.
 */
#include "UI/Tower/SkyTower.h"

#include <algorithm>

#include "Model/ConfigData.h"
#include "Model/TimeFormats.h"
#include "Model/Unlocks.h"
#include "Model/User.h"
#include "UI/Bag/BagUI.h"
#include "UI/Battle/BattleUI.h"
#include "UI/Common/Widgets.h"
#include "UI/HelpText.h"
#include "UI/Tower/TowerSweep.h"

namespace game {
namespace {

constexpr Int kNoCooldown = -1;
constexpr Int kNormalAttack = 11;

// Joins the names of the floor's skills with commas. Id 0 and the normal attack are left out, and
// an id without a table row still appears, as an unknown skill.
std::string skillText(const ConfigData& tables, const TowerRow& floor) {
    std::string text;
    for (const Int id : splitWholes(floor.skill)) {
        if (id == 0 || id == kNormalAttack) continue;
        const SkillRow* skill = tables.cfg_skill.find(id);
        text += (text.empty() ? "" : ", ") + (skill ? skill->sname : "Unbekannte Fähigkeit");
    }
    return text;
}

std::string awardText(const ConfigData& tables, const TowerRow& floor) {
    const auto named = [&tables](const char* lead, Int itemid) {
        // An item id that the table lacks adds nothing, and if this holds for all three the text
        // falls back to "Unbekannt".
        return tables.cfg_item.contains(itemid) ? lead + tables.itemName(itemid) : "";
    };
    const std::string text = named(" ", floor.item1) + named(", ", floor.item2) + named(", ", floor.item3);
    return text.empty() ? "Unbekannt" : text;
}

std::string difficultyButton(Int difficulty) {
    return numbered("btn_difficulty_", difficulty);
}

}  // namespace

void SkyTower::enter(Callback onAdmitted) {
    sendCommand("getSysPvtOpen", onSuccess([this, onAdmitted = std::move(onAdmitted)](const Payload& reply) {
                    if (user().ulv < unlock::kSkyTower) return toast("Freischaltung bei Lv40");
                    // Runs only after both the server's answer and the level test, so a caller can
                    // tidy up knowing that the switch follows.
                    if (onAdmitted) onAdmitted();
                    switchTo<SkyTower>(reply);
                }));
}

void SkyTower::create() {
    load("res/ui/sky-tower.json");
    // A new layout starts without a floor or record; the 0 makes the next applyRecord() choose a
    // floor.
    tid_ = 0;
    myinfo_.reset();
    pvtleft_ = kNoCooldown;
    rank_.clear();
    for (Int difficulty = 1; difficulty <= kTowerDifficulties; ++difficulty) {
        onTap(difficultyButton(difficulty), [this, difficulty] { switchDifficulty(difficulty); });
    }
    onTap("btn_left", [this] { leftSkyBoss(); });
    onTap("btn_right", [this] { rightSkyBoss(); });
    onTap("btn_began", [this] { beganSkyBoss(); });
    onTap("btn_reset", [this] { resetSkyBoss(); });
    onTap("btn_saodang", [this] {
        if (myinfo_) get<TowerSweep>().offer(*myinfo_);
    });
    get<HelpText>().openOnTap(ui["btn_help"], "helpTower");
    // The timer runs all the time, also without a cooldown, and countDown() then just hides the
    // panel.
    scheduleNode(
        ui.nativeUI(), [this] { countDown(); }, 1);
}

void SkyTower::onShow(const Payload& opening) {
    openDifficulties_ = opening.at(2).whole();
    lockedNotice_ = opening.at(3).text();
    getTowerInfo();
}

void SkyTower::getTowerInfo() {
    if (!created()) return;
    // This reply only fills rank_ and redraws nothing. The holder's name is looked up when
    // showBoss() next runs, which the reply to getMyInfo() brings about.
    getRank();
    getMyInfo();
}

void SkyTower::getRank() {
    sendCommand("getPvtRank", onSuccess([this](const Payload& reply) {
                    rank_.clear();
                    for (const Value& entry : reply.at(2).elements())
                        rank_[entry["tid"].whole()] = entry["uname"].text();
                }));
}

void SkyTower::getMyInfo() {
    sendCommand("getMyPvtInfo",
                onSuccess([this](const Payload& reply) { applyRecord(TowerRecord::from(reply.at(2))); }));
}

void SkyTower::applyRecord(const TowerRecord& record) {
    // Has to be stored before the loop, because isOpen() reads myinfo_ without testing it.
    myinfo_ = record;
    pvtleft_ = record.pvtleft;
    Int hardest = 1;
    for (Int difficulty = 1; difficulty <= kTowerDifficulties; ++difficulty) {
        ui[numbered("Img_lock", difficulty)].setVisible(!isOpen(difficulty));
        // The last open difficulty wins: with 1 and 2 open and 3 locked, hardest is 2. If none is
        // open it stays 1.
        if (isOpen(difficulty)) hardest = difficulty;
    }
    // Only the first record picks a floor. Later ones, as after a reset, redraw the floor the
    // player is looking at.
    if (tid_ == 0) {
        showHighestFloor(hardest);
    } else {
        setBossInfo(tid_);
    }
    // The reset takes the place of the sweep button, and only when the VIP level suffices, the
    // record is all done and no reset has been used.
    const bool offersReset = user().vip >= kTowerResetVip && record.allDone() && record.refreshnum == 0;
    UICommon::setVisible(ui["btn_reset"], offersReset);
    UICommon::setVisible(ui["btn_saodang"], !offersReset);
}

bool SkyTower::isOpen(Int difficulty) const {
    // Three things must hold: the server has opened the difficulty, the player has reached it, and
    // the tables contain floors for it. Needs a record in myinfo_.
    return difficulty <= openDifficulties_ && myinfo_->hasOpened(difficulty) && topFloorId(tables(), difficulty) != 0;
}

void SkyTower::switchDifficulty(Int difficulty) {
    if (!myinfo_) return;
    // The order of the tests decides the message when several apply: missing floors come before
    // the server's lock, and that before the player's own progress.
    if (topFloorId(tables(), difficulty) == 0) return toast("TBA");
    if (difficulty > openDifficulties_) return toast(lockedNotice_);
    if (!myinfo_->hasOpened(difficulty)) return toast("Versperrt");
    showHighestFloor(difficulty);
}

void SkyTower::showHighestFloor(Int difficulty) {
    for (Int tab = 1; tab <= kTowerDifficulties; ++tab)
        setTabSelected(ui.button(difficultyButton(tab)), tab == difficulty);
    ui.image("items_back").setImage(fmt::format("res/ui/tower/sky_{}.png", difficulty));
    // The record may point beyond the last floor in the tables, so the smaller id is taken.
    setBossInfo(std::min(myinfo_->highestOpen(difficulty), topFloorId(tables(), difficulty)));
}

void SkyTower::leftSkyBoss() {
    if (floorNumber(tid_) <= 1) return toast("(;￣◇￣)Nichts auf der linken Seite");
    setBossInfo(tid_ - 1);
}

void SkyTower::rightSkyBoss() {
    // Without a chosen floor, tid_ is 0 and adding 1 would not lead to a neighbour.
    if (tid_ == 0 || floorNumber(tid_) >= kTowerFloors) return toast("Nichts auf Rechts (￣д￣;)");
    setBossInfo(tid_ + 1);
}

void SkyTower::setBossInfo(Int tid) {
    // Set before the table lookup, so tid_ may name a floor without a row; beganSkyBoss() checks
    // for that again.
    tid_ = tid;
    UICommon::setVisible(ui["btn_left"], floorNumber(tid) > 1);
    UICommon::setVisible(ui["btn_right"], floorNumber(tid) < kTowerFloors);
    if (const TowerRow* floor = tables().cfg_tower.find(tid)) {
        showBoss(*floor);
        showChallenge(*floor);
    }
}

void SkyTower::showBoss(const TowerRow& floor) {
    // The ranking may not have arrived or may have no holder for this floor; the name is then left
    // blank.
    const auto holder = rank_.find(floor.tid);
    ui.label("Label_name").setText("Boss:");
    ui.label("lbl_bossname").setText(floor.name);
    ui.label("lbl_char").setText(floor.tips);
    ui.label("lbl_skill").setText(skillText(tables(), floor));
    ui.label("lbl_award").setText(awardText(tables(), floor));
    ui.label("lbl_name").setText(holder == rank_.end() ? "" : holder->second);
    ui.label("lbl_flood").setText(fmt::format("{} {}/F", difficultyName(floor.tlv), floor.floor()));
    UICommon::loadExternalTexture(ui.image("img_boss"), fmt::format("res/monster/{}.png", floor.picindex));
}

void SkyTower::showChallenge(const TowerRow& floor) {
    const bool outOfReach = floor.tid > myinfo_->highestOpen(floor.tlv);
    // A floor within reach can still be closed for today, if its id is among the record's tids.
    // The label below tells the two cases apart.
    const bool offered = !outOfReach && !myinfo_->tids.contains(floor.tid);
    UICommon::setVisible(ui["btn_began"], offered);
    ui.label("lbl_over")
        .setText(outOfReach ? "Besiege erst den vorherigen Boss." : "Keine weiteren Chancen heute")
        .setVisible(!offered);
}

void SkyTower::beganSkyBoss() {
    if (!myinfo_ || !tables().cfg_tower.contains(tid_)) return;
    // 0 still counts as waiting; only a negative value means that no cooldown is left.
    if (pvtleft_ >= 0) {
        return confirm("Bestätigen",
                       fmt::format("{} Edelsteine für das Überspringen von CD aufwenden, fortfahren?", kTowerSkipPrice),
                       [this] { skipCooldown(); });
    }
    // The floor is handed over before the switch, so the battle screen has it when it opens.
    get<BattleUI>().addPkTower(tid_);
    switchTo<BattleUI>();
}

void SkyTower::skipCooldown() {
    // Tested only after the player has confirmed, against the gems held at that moment.
    if (user().ug < kTowerSkipPrice) return toast("Mehr Edelsteine benötigt.");
    sendCommand("cleanMyPvttime", onSuccess([this](const Payload&) {
                    // The price is taken off locally as well, and the cooldown ends here without
                    // fetching a new record.
                    get<BagUI>().reduceItem(kItemGems, kTowerSkipPrice);
                    toast(fmt::format("Edelsteine - {} ", kTowerSkipPrice));
                    toast("Zurücksetzung");
                    pvtleft_ = kNoCooldown;
                }));
}

void SkyTower::countDown() {
    const bool waiting = pvtleft_ >= 0;
    ui["pnl_cooldown"].setVisible(waiting);
    // Shows the value and then lowers it. From 2 the ticks show 2, 1 and 0, which leaves -1, and
    // the next tick hides the panel.
    ui.label("lbl_time").setText(waiting ? timeFormatNumber(static_cast<double>(pvtleft_--)) : "");
}

void SkyTower::resetSkyBoss() {
    if (user().vip < kTowerResetVip) return toast("VIP5 erreichen, um Himmelsturm-Rücksetzung freizuschalten.");
    // Without a record this test is passed over and the decision is left to the server.
    if (myinfo_ && myinfo_->refreshnum != 0) return toast("Himmelsturm kann 1 Mal pro Tag zurückgesetzt werden.");
    sendCommand("resetPvt", [this](const Payload& reply) {
        // The server's text is shown whether the reset worked or not, but the record is fetched
        // again only on success.
        toast(reply.at(2).text());
        if (succeeded(reply)) getMyInfo();
    });
}

}  // namespace game
