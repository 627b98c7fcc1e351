#include "UI/Bag/BagUI.h"
#include "UI/Battle/Map.h"
#include "engine/CurlHttp.h"
#include "standin/HttpFront.h"
#include "tests/support/PlayTest.h"

namespace game {
namespace {

constexpr double kMinute = 60;
constexpr Int kPowerForArena = 1000;

/// A new player's first half hour, over real HTTP.
class Journey : public PlayTest {
protected:
    Journey() {
        startStandin({front_.url(), "chat.test:7000"});
        front_.start(*standin);
        settings.testHost = front_.url();
        http = &curl_;
        beforeFrame = [this] { curl_.awaitNewRequests(30); };
    }

    void TearDown() override {
        shutDown();
        front_.stop();
    }

    /// Taps, and reads the tutorial's page if that brings one up.
    void go(const std::string& path) {
        closeGuide();
        tap(path);
        closeGuide();
    }

    void closeGuide() {
        if (isOpen("Guide")) tap("btn_close");
    }

    void fightFor(double seconds) {
        go("btn_battle");
        wait(seconds);
        closeGuide();
        expectHoldingsMatchLedger();
    }

    void challengeNewestBoss() {
        go("btn_battle");
        go("button_changemap");
        go(fmt::format("map_list/#{}/btn_pkBoss", user().umid));
        fightFor(kMinute);
    }

    const EquipRecord* bestPieceFor(Int slot) {
        const EquipRecord* best = user().wornPiece(slot);
        for (const auto& [eid, piece] : user().userEquips) {
            const bool fits = piece.etype == slot && piece.isJobFit(user().ujob);
            if (fits && (!best || piece.score > best->score)) best = &piece;
        }
        return best;
    }

    void wearTheBestGear() {
        go("btn_equip");
        for (const Int slot : kSlots) {
            const EquipRecord* best = bestPieceFor(slot);
            if (!best || best->isEquiped()) continue;
            const std::string row = numbered("row_", best->eid);
            go(numbered("equip_", slot));
            if (isOpen("EquipDetail")) go("btn_change");
            go(row + "/btn_sell");
        }
    }

private:
    standin::HttpFront front_{0};
    engine::CurlHttp curl_;
};

TEST_F(Journey, ANewCharacterGrowsShopsDuelsAndReturnsToAReport) {
    playAs("Neuling");
    fightFor(5 * kMinute);
    EXPECT_GE(user().ulv, 5);
    EXPECT_GE(get<BagUI>().bagNum(), 4);

    wearTheBestGear();
    for (int attempt = 0; attempt < 3 && user().umid == 1; ++attempt) challengeNewestBoss();
    ASSERT_EQ(get<Map>().mapid, 2);

    go("btn_main");
    go("btn_shop");
    const int offers = rows("list_item_1");
    for (int cell = offers; cell >= 1; --cell) go(fmt::format("list_item_1/#{}/btn_buy", cell));
    EXPECT_LT(rows("list_item_1"), offers);

    for (int round = 0; round < 8 && user().zhanli < kPowerForArena; ++round) {
        fightFor(3 * kMinute);
        wearTheBestGear();
        challengeNewestBoss();
    }
    go("btn_main");
    go("btn_pk");
    ASSERT_EQ(screen(), "pvpUI") << "power " << user().zhanli;
    go(fmt::format("pvp_list/#{}/btn_attack", rows("pvp_list")));
    fightFor(1.5 * kMinute);
    EXPECT_GT(user().getItemCount(kItemHonor), 0);

    shutDown();
    clock.advance(60 * kMinute);
    reachLoginScreen();
    logIn("Neuling");
    wait(1);
    EXPECT_TRUE(isOpen("InfoDialogBattleOffline"));
    EXPECT_GE(get<Map>().mapid, 2);
    EXPECT_EQ(user().uexp, ledger().uexp);
    expectHoldingsMatchLedger();
}

}  // namespace
}  // namespace game
