/*
 * Plays a new character through the real screens on simulated time: five minutes of fights, up to
 * two boss challenges, an hour away and a second login. After each of these stages the client's
 * holdings must equal the ledger, which exposes a reward that was lost or credited twice.
 */
#include "UI/Bag/BagUI.h"
#include "UI/Battle/Map.h"
#include "tests/support/PlayTest.h"

namespace game {
namespace {

constexpr double kMinute = 60;

class BattlePlayTest : public PlayTest {
protected:
    void closeGuide() {
        if (isOpen("Guide")) tap("btn_close");
    }

    void challengeNewestBoss() {
        tap("button_changemap");
        closeGuide();
        tap(fmt::format("map_list/#{}/btn_pkBoss", user().umid));
        wait(kMinute);
        closeGuide();
    }
};

TEST_F(BattlePlayTest, ANewCharacterLevelsUpBeatsTheFirstBossAndReturnsToAReport) {
    playAs("Neuling");
    switchTo("battleUI");
    wait(5 * kMinute);
    EXPECT_GE(user().ulv, 5);
    EXPECT_GE(get<BagUI>().bagNum(), 4);
    expectHoldingsMatchLedger();

    // A victory raises umid to 2 and ends the loop, so a second challenge follows only a defeat.
    for (int attempt = 0; attempt < 2 && user().umid == 1; ++attempt) challengeNewestBoss();
    EXPECT_EQ(server.sent("pve").back(), "[2]");
    expectHoldingsMatchLedger();

    clock.advance(60 * kMinute);
    launch();
    reachLoginScreen();
    logIn("Neuling");
    wait(1);
    EXPECT_TRUE(isOpen("InfoDialogBattleOffline"));
    EXPECT_EQ(get<Map>().mapid, 2);
    EXPECT_EQ(user().uexp, ledger().uexp);
    expectHoldingsMatchLedger();
}

}  // namespace
}  // namespace game
