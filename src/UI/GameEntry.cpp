/*
 * Leads the player into the game behind a loading overlay. Each stage schedules the next: the
 * scene, the first screens, the requests for bag and gear, then the start. The arrival of the gear
 * is the gate, because only its callback leads to startGame. The overlay is this page itself,
 * which releases itself at the end.
 */
#include "UI/GameEntry.h"

#include <algorithm>
#include <cmath>

#include "Model/AdvancedClass.h"
#include "Model/Unlocks.h"
#include "Model/User.h"
#include "UI/Bag/BagUI.h"
#include "UI/Battle/BattleUI.h"
#include "UI/Battle/Map.h"
#include "UI/Catalog.h"
#include "UI/Dialog/Events/ActivityList.h"
#include "UI/Equip/EquipUI.h"
#include "UI/GameArea.h"
#include "UI/GameUI.h"
#include "UI/MainBtn.h"
#include "UI/MainHeader.h"
#include "UI/MainUI.h"
#include "UI/MessageManager.h"
#include "UI/Partner/PartnerUI.h"
#include "UI/ScreenManager.h"
#include "UI/Sounds.h"
#include "UI/Tutorial.h"
#include "engine/scene/Director.h"

namespace game {
namespace {

constexpr int kBarsOrder = 1;
constexpr int kOverlayOrder = 30;

constexpr double kEmptyBarWidth = 18;
constexpr double kFullBarWidth = 523;
constexpr double kBarHeight = 23;

constexpr double kScreensMadePercent = 30;
constexpr double kGearArrivedPercent = 50;
constexpr double kDonePercent = 100;

constexpr double kNextFrame = 0;
constexpr double kAutoUiDelay = 0.5;

/// A state of "getUserSeniorTask1".
constexpr Int kSeniorRefused = 0;

}  // namespace

void GameEntry::create() {
    load("res/ui/game-loadingNew.json");
}

void GameEntry::run() {
    get<Sounds>().playGameMusic();
    get<MessageManager>().purgeMessages();
    buildScene();
    showStep("Initialisiere UI...", 0);
    after(kNextFrame, [this] {
        createScreens({"bagUI", "equipUI", "battleUI", "clubUI", "clubMember", "mainUI", "InfluenceUI", "mapUI"});
        showStep("Erhalte Tascheninformationen...", kScreensMadePercent);
        after(kNextFrame, [this] { requestHoldings(); });
    });
}

void GameEntry::buildScene() {
    // The calls below add to the director's current scene, so the new one has to be pushed before
    // them.
    director().pushScene();
    get<GameArea>().addSideBackground();
    Node& gameRoot = get<GameArea>().addGameRoot();
    // Order 30 puts the overlay above the two bars, which lie at 1, so it covers them while
    // loading.
    addOnLayer(gameRoot, ensureCreated(), kOverlayOrder);
    get<ScreenManager>().begin(initMainUI(gameRoot), [this] { get<MainHeader>().setVisible(false); });
    addOnLayer(gameRoot, get<MainBtn>().ensureCreated(), kBarsOrder);
    addOnLayer(gameRoot, get<MainHeader>().ensureCreated(), kBarsOrder);
}

Node& GameEntry::initMainUI(Node& gameRoot) {
    get<Sounds>().loadSettings();
    return gameRoot.add<Node>().setName("mainBackUI").setSize(gameRoot.size());
}

void GameEntry::createScreens(std::initializer_list<std::string_view> keys) {
    for (const std::string_view key : keys) {
        get<ScreenManager>().initUI(key);
    }
}

void GameEntry::requestHoldings() {
    // None of these calls is waited for except the one in requestGear.
    get<BagUI>().getBag();
    requestGear();
    get<Tutorial>().loadGuide();
    get<GameUI>().refreshSaleInfo();
}

void GameEntry::requestGear() {
    // getEquip repeats itself until a sheet arrives, so during failures the bar simply stays at 30
    // percent.
    get<EquipUI>().getEquip([this] {
        showStep("Starte Spiel...", kGearArrivedPercent);
        after(kNextFrame, [this] { startGame(); });
    });
}

void GameEntry::startGame() {
    // These two screens are left until the gear has been loaded, unlike the batch made in run().
    createScreens({"partnerUI", "gvgUI"});
    get<Map>().GetMapInfo();
    get<PartnerUI>().onShow();
    switchTo<MainUI>();
    get<BattleUI>().startNextBattle();
    setProgress(kDonePercent);
    // Leaves the full bar standing for half a second before the overlay goes.
    after(kAutoUiDelay, [this] { showAutoUI(); });
}

void GameEntry::showAutoUI() {
    // The overlay goes first, so that an error below cannot leave it standing.
    release();
    showDialog<ActivityList>("ad");
    get<Sounds>().applyMusicSetting();
    get<MainUI>().showImg();
    // Only a player who has reached the level and has no senior class yet is asked.
    if (user().ulv >= unlock::kSenior && user().senior == 0) offerAdvancedClass();
}

// Sends the same command as EquipUI::openSenior but reacts to fewer states: open missions pass
// silently here, since the player has not asked for them.
void GameEntry::offerAdvancedClass() {
    sendCommand("getUserSeniorTask1", [this](const Payload& reply) {
        const Int state = reply.at(1).whole();
        if (state == kSeniorChoiceOpen) showDialog("Senior");
        if (state == kSeniorRefused) toast(reply.at(2).text());
    });
}

void GameEntry::showStep(const std::string& text, double percent) {
    ui.label("lbl_msg").setText(text);
    setProgress(percent);
}

void GameEntry::setProgress(double percent) {
    // Keeps the bar within its frame for a percentage outside 0 to 100.
    const double share = std::clamp(percent / kDonePercent, 0.0, 1.0);
    // 30 percent gives 18 + 0.3 * (523 - 18) = 169.5; 0 percent still shows a bar 18 wide.
    ui["bar_process"].setSize({std::lerp(kEmptyBarWidth, kFullBarWidth, share), kBarHeight});
}

}  // namespace game
