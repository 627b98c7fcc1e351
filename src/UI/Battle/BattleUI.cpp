/*
 * Builds the battle screen and passes requests from other features on to the battle loop. create
 * wires the buttons, the text and the chat and then starts the loop, which waits for
 * startNextBattle before its first request. The four methods that add a fight all go through
 * queue, which hands the request to the loop and announces it in lbl_state until the loop sends
 * its next request. Battle text and chat share the screen, and inChatMode_ decides which of them
 * shows and whether changeMap writes the map name.
 */
#include "UI/Battle/BattleUI.h"

#include "Model/ConfigData.h"
#include "Model/PlayerBrief.h"
#include "UI/Battle/BattleColors.h"
#include "UI/Battle/BattleLoop.h"
#include "UI/Battle/BattleStatistics.h"
#include "UI/Battle/Map.h"
#include "UI/Battle/QuickBattle.h"
#include "UI/Chat/Chat.h"
#include "UI/Common/Widgets.h"
#include "UI/Tutorial.h"

namespace game {
namespace {

constexpr double kResumeDelay = 0.1;
constexpr double kMarkPulseScale = 1.3;
constexpr double kMarkPulseSeconds = 0.6;

TextRuns tipRuns(BattleTip tip) {
    const auto white = [](const char* text) { return TextRun{.text = text, .color = UICommon::White}; };
    if (tip == BattleTip::BossBeaten) {
        return {white("Du wurdest besiegt."),
                {.text = "BOSS ", .color = kBattlePink},
                white("von der Karte und Du kannst jetzt zur nächsten Karte übergehen!\n")};
    }
    return {white("Die Gewinnrate der aktuellen Karte wurde überschritten "),
            {.text = "95%", .color = UICommon::Green},
            white(". Besiegen den "),
            {.text = "BOSS", .color = kBattlePink},
            white(" von dieser Karte ist eine erforderliche Stufe, um zur nächsten Karte zu gelangen.\n")};
}

}  // namespace

void BattleUI::create() {
    load("res/ui/battle.json");
    text_.attach(ui["battle_log"]);
    for (const char* button : {"button_battleSet", "button_chat_setup"}) {
        onTap(button, [this] { showDialog("BattleSet"); });
    }
    get<Tutorial>().attach("map", ui["button_changemap"]);
    get<Tutorial>().attach("quickbattle", ui["button_quick_battle"]);
    onTap("button_changemap", [this] {
        switchTo<Map>();
        get<Tutorial>().follow("map");
    });
    onTap("button_quick_battle", [this] {
        get<Tutorial>().removeGuideIcon("quickbattle");
        get<QuickBattle>().offer();
    });
    onTap("btn_chat", [this] { switchChatMode(!inChatMode_); });
    onTap("btn_battle_statistics", [this] { get<BattleStatistics>().toggle(ui.nativeUI()); });
    get<Chat>().init(ui);
    switchChatMode(false);
    // Comes last, because start hands ui to the rest display and the loop writes through text_,
    // which must be attached by then.
    get<BattleLoop>().start();
}

void BattleUI::onShow() {
    changeMap(get<Map>().mapid);
}

void BattleUI::startNextBattle() {
    get<BattleLoop>().startNextBattle();
}

void BattleUI::onDeviceActive() {
    after(kResumeDelay, [this] { get<BattleLoop>().resume(); });
}

void BattleUI::stopAndExit() {
    // The loop stops first, so that no tick brings new figures to the statistics after their
    // release.
    get<BattleLoop>().stop();
    get<BattleStatistics>().release();
    get<Chat>().onLoginOut();
}

void BattleUI::addPvpBattle(const PlayerBrief& opponent) {
    queue({FightType::Arena, opponent.uid}, "Nächste Herausforderung " + opponent.uname + " ...");
}

void BattleUI::addPkBoss(Int mapid) {
    queue({FightType::Boss, mapid},
          fmt::format("Nächste Herausforderung: {} Wächter-Boss...", tables().cfg_map.at(mapid).mname));
}

void BattleUI::addPkTower(Int tid) {
    queue({FightType::Tower, tid},
          fmt::format("Nächste Herausforderung: Himmelsturm {}", tables().cfg_tower.at(tid).name));
}

void BattleUI::addPkFriend(Int uid, const std::string& uname) {
    queue({FightType::Friend, uid}, "Nächster Gegner" + uname + " ...");
}

void BattleUI::queue(const FightRequest& request, const std::string& announcement) {
    // The loop has a single slot: a boss queued after an arena opponent replaces him there, and
    // the label then names the boss.
    get<BattleLoop>().queue(request);
    ui.label("lbl_state").setText(announcement).setVisible(true);
}

RichText& BattleUI::appendText(const TextRuns& runs) {
    return text_.append(runs);
}

void BattleUI::changeMap(Int mapid) {
    const MapRow* map = tables().cfg_map.find(mapid);
    // An unknown map id leaves both name and scenery as they are.
    if (!map) return;
    if (!inChatMode_) ui.label("lbl_map").setText(map->mname);
    // The id is padded to three digits: map 7 loads scene_007.jpg.
    UICommon::loadExternalTexture(ui.image("Image_17"), fmt::format("res/map/scene_{:03}.jpg", mapid));
}

void BattleUI::showBattleTips(BattleTip tip) {
    // The handler captures the tip, so it is set on each call, even if the button is already
    // showing.
    onTap("btn_tips", [this, tip] {
        hideBattleTips();
        confirm("Hinweis", tipRuns(tip), [this] { switchTo<Map>(); });
    });
    ui["btn_tips"].setVisible(true);
    // A second tip may find the mark still pulsing; another run would put two scalings on the same
    // node.
    if (ui["img_mark"].hasActions()) return;
    ui["img_mark"].run(action::forever(action::sequence(
        {action::scaleTo(kMarkPulseSeconds, kMarkPulseScale), action::scaleTo(kMarkPulseSeconds, 1)})));
}

void BattleUI::hideBattleTips() {
    UICommon::setVisible(ui["btn_tips"], false);
    // The pulse can be cut off anywhere between 1 and 1.3, so the scale is set back to 1 for the
    // next time.
    ui["img_mark"].setScale(1).stopActions();
}

void BattleUI::switchChatMode(bool on) {
    inChatMode_ = on;
    for (const char* widget : {"battle_log", "button_quick_battle", "button_battleSet"}) {
        UICommon::setVisible(ui[widget], !on);
    }
    ui.button("btn_chat").setTitle(on ? "Kampf" : "Chat");
    if (on) ui["img_new_chat"].setVisible(false);
    if (on) {
        get<Chat>().enterChat();
    } else {
        get<Chat>().exitChat();
    }
    // Reads inChatMode_, so it must come after the flag has changed. On the way out of the chat it
    // writes the map name, which may have changed in the meantime.
    changeMap(get<Map>().mapid);
}

void BattleUI::showNewChatMessage() {
    if (!inChatMode_) ui["img_new_chat"].setVisible(true);
}

}  // namespace game
