/*
 * Checks the equipment and gem dialogs: the prices they show, the requests they send, and what the
 * client books itself when a reply arrives. enterWith() fills the bag, enters the game and then
 * holds getUinfo, so no later reload can correct a wrong count. start() opens one piece and taps
 * an operation; the tests then compare gold and items with the amounts at entry. The last test
 * plays against the ledger instead, and compares both sides.
 */
#include "Model/Artifacts.h"
#include "Model/ConfigData.h"
#include "Model/ForgePrices.h"
#include "Model/Gems.h"
#include "UI/Club/ClubFetch.h"
#include "UI/Dialog/Equipment/EquipDetail.h"
#include "UI/Dialog/Forge/GemUp.h"
#include "standin/Clubs.h"
#include "tests/support/GameTest.h"
#include "tests/support/PlayTest.h"

namespace game {
namespace {

// goldSpent() measures against this, so a test that changes ucoin has to put it back before it
// relies on the result.
constexpr Int kGoldAtEntry = 1'000'000;

class WorkshopTest : public GameTest {
protected:
    /// The counters are never reloaded, so that the tests see what the client books.
    void enterWith(const Texts& pieces) {
        std::string list;
        for (const std::string& piece : pieces) list += (list.empty() ? "" : ",") + piece;
        setBag("[" + list + "]", R"([{"itemid":3,"count":100},{"itemid":10,"count":50},{"itemid":42,"count":1},
                                     {"itemid":101,"count":5},{"itemid":103,"count":1}])");
        enterGame();
        server.hold("getUinfo");
    }
    void start(Int eid, const std::string& operation) {
        get<UiModule>().showDialog<EquipDetail>(owned(eid));
        tap(operation);
    }
    const EquipRecord& owned(Int eid) { return user().userEquips.at(eid); }
    Int goldSpent() { return kGoldAtEntry - user().ucoin; }
    Int held(Int itemid) { return user().getItemCount(itemid); }
    static std::string returning(Int eid, const std::string& fields, const std::string& more = "") {
        // The extra values follow the piece directly and must bring their own comma: ",45000,30"
        // gives [1,piece,45000,30].
        return "[1," + piece(eid, fields) + more + "]";
    }
};

TEST_F(WorkshopTest, PricesFollowLevelRankAndGuild) {
    enterWith({});
    const ConfigData& tables = get<ConfigData>();
    const EquipRecord level1{.ceid = 1101};
    const EquipRecord level50{.ceid = 1111};
    const EquipRecord single{.ceid = 1109, .advp = 14, .advlv = 3};
    // The twofold artifact keeps the 14 of the single one and adds 17 in front, as 17 * 1000 + 14;
    // moving it costs more.
    const EquipRecord twofold{.ceid = 1109, .advp = 17014, .advlv = 3};
    EXPECT_EQ(nextStrengthening(tables, {.ceid = 1103, .etype = 1, .star = 2}, 500).gold, 11 * 1900);
    EXPECT_EQ(rerollGold(tables, level1), 2500);
    EXPECT_EQ(rerollGold(tables, level50), 27500);
    EXPECT_EQ(transferGold(tables, single, level50, 0), 820000);
    EXPECT_EQ(transferGold(tables, twofold, level50, 0), 1214000);
    EXPECT_EQ(transferGold(tables, twofold, level1, 1000), 72000);
    // Each devoured piece counts for one more than its own experience: 1 + 4 + 9 = 14 points to
    // pay for.
    EXPECT_EQ(devourGold(tables, single, {{.advexp = 0}, {.advexp = 3}, {.advexp = 8}}), 14 * 100 * 1600);
    EXPECT_EQ(rankBounds({.advp = 17014, .advlv = 5}).hi, 35);
    for (const Int noGem : {100, 116, 200, 501, 1101}) EXPECT_FALSE(isGemId(noGem)) << noGem;
}

TEST_F(WorkshopTest, StrengtheningShowsAndBooksEachStepUpToTheTop) {
    enterWith({piece(7, R"({"star":2})")});
    // One gold short: the price turns red while the 11 essence, covered by 100, stay white. The
    // tap still asks the server, and its refusal books nothing.
    user().ucoin = 21999;
    start(7, "btn_up");
    EXPECT_EQ(text("lbl_msg"), "Nächste Verbesserung: Haupt Attr + 6%");
    EXPECT_EQ(text("lbl_coin"), "Gold Benötigt: 22000 (Besitz: 21999)");
    EXPECT_EQ(color("lbl_coin"), UICommon::Red);
    EXPECT_EQ(color("lbl_jinghua"), UICommon::White);

    server.on("upEquip", R"([0,"Zu arm"])");
    tap("btn_enforce");
    EXPECT_EQ(toasts(), Texts{"Gescheitert:  Zu arm "});
    EXPECT_EQ(held(kItemEssence), 100);

    user().ucoin = kGoldAtEntry;
    // The booked price is that of the step on show when tapped, although the reply jumps to 25.
    // That is the top, so the second tap sends nothing: the two requests are the refused one and
    // this one.
    server.on("upEquip", returning(7, R"({"star":2,"uplv":25})"));
    tap("btn_enforce");
    tap("btn_enforce");
    EXPECT_EQ(toasts(), (Texts{"Abgeschlossen!", "Gold-22000", "Essenz-11", "Kann nicht mehr erweitern."}));
    EXPECT_EQ(server.sent("upEquip"), (Texts{"[7]", "[7]"}));
    EXPECT_EQ(goldSpent(), 22000);
    EXPECT_EQ(text("lb_top"), "Kann nicht mehr erweitern.");
    EXPECT_FALSE(shown("lbl_coin"));
}

TEST_F(WorkshopTest, AnOperationSoundsWithItsReplyAndNotWithItsTap) {
    struct Operation {
        const char *opener, *button, *command;
    };
    enterWith({piece(7, R"({"star":2})")});
    for (const auto& [opener, button, command] :
         {Operation{"btn_up", "btn_enforce", "upEquip"}, Operation{"btn_xilian", "btn_enforce", "resetEquip"}}) {
        start(7, opener);
        // Cleared after opening, so only the two operations count. One sound for each reply, first
        // the success and then the refusal, shows the tap itself to be silent.
        audio.effects.clear();
        for (const std::string& reply : {returning(7, R"({"star":2})"), std::string(R"([0,"Nein"])")}) {
            server.on(command, reply);
            tap(button);
        }
        EXPECT_EQ(audio.effects, (Texts{"res/sound/consolidate.mp3", "res/sound/main.mp3"})) << command;
        tap("btn_close");
    }
}

TEST_F(WorkshopTest, LateRepliesBookTheirOwnPieceAndStep) {
    enterWith({piece(7, R"({"star":2})"), piece(8, R"({"star":4,"uplv":9})")});
    server.hold("upEquip");
    start(7, "btn_up");
    // Both requests leave before the first reply. Their steps cost 11 and 17 essence, and the
    // replies must book them on piece 7 though the dialog now shows piece 8.
    tap("btn_enforce");
    tap("btn_enforce");
    tap("btn_close");
    start(8, "btn_up");
    answer("upEquip", returning(7, R"({"star":2,"uplv":1})"));
    answer("upEquip", returning(7, R"({"star":2,"uplv":2})"));
    EXPECT_EQ(held(kItemEssence), 100 - 11 - 17);
    EXPECT_EQ(owned(7).uplv, 2);
    tap("btn_enforce");
    EXPECT_EQ(server.sent("upEquip").back(), "[8]");
}

TEST_F(WorkshopTest, EnchantingOffersOnlyHigherLevelsAndHalvesItsPricesInASale) {
    enterWith({piece(7, R"({"lv":40,"encp":14,"enclv":2})")});
    // Set before the dialog opens, since the prices on show are already halved.
    user().saleInfo[kSaleEnchanting] = 1'900'000'000;
    start(7, "btn_enchant");
    // Nothing is chosen yet, so no question comes up; the hint it gives is dropped by toasts().
    tap("btn_enchant");
    EXPECT_EQ(alert(), "");
    toasts();
    EXPECT_EQ(text("lb_des_1"), "Gold:200000");

    tap("btn_2");
    // Level 1 lies below the current level 2 and can't be picked; level 3 can.
    EXPECT_FALSE(widget("img_1").touchable());
    EXPECT_EQ(texts("img_2"), (Texts{"Schaden+4%", "Aktuelle Verzauberung"}));
    EXPECT_EQ(text("lb_des_3"), "Gold:400000  Staub:12");
    tap("img_3");
    EXPECT_EQ(image("img_3"), "res/ui/images/img_343.png");
    server.on("enchantEquip", returning(7, R"({"lv":40,"encp":14,"enclv":3})"));
    tap("btn_enchant");
    EXPECT_EQ(alert(), "Verzauberung: Aktuelle Verzauberung\nSchaden+4%\nWirklich ersetzen?\nSchaden+7%");
    tap("btn_yes");
    EXPECT_EQ(server.sent("enchantEquip"), Texts{"[7,14,3]"});
    EXPECT_EQ(toasts(), (Texts{"Verzaubert", "Gold-400000", "Staub -12"}));
    EXPECT_EQ(goldSpent(), 400000);
    EXPECT_EQ(text("lb_cur"), "Aktueller Staub:38");
    EXPECT_EQ(image("img_3"), "res/ui/images/img_345.png");
}

TEST_F(WorkshopTest, TheAdvancedRerollAsksUntilItIsAcceptedOnce) {
    enterWith({piece(7, R"({"star":2})")});
    // The last value is the number of extra attribute points: 0 brings no toast, 2 does.
    server.on("resetEquip", returning(7, R"({"star":2,"pstr":"2|5"})", ",0"));
    server.on("resetEquip2", returning(7, R"({"star":2,"pstr":"3|7"})", ",2"));
    start(7, "btn_xilian");
    tap("btn_enforce");
    EXPECT_EQ(text("lbl_xilian"), "Normale Zurücksetzung: Gold 7500 (Besessen: 992500)");
    // Cancel sends nothing and the question returns; after one yes, the tap below goes straight to
    // the server.
    for (const char* choice : {"btn_cancel", "btn_yes"}) {
        tap("btn_enforce2");
        tap(choice);
    }
    EXPECT_EQ(toasts(), Texts{"Zusätzlich 2 Attributpunkte erhalten!"});
    tap("btn_enforce2");
    EXPECT_EQ(server.sent("resetEquip2"), (Texts{"[7]", "[7]"}));
    EXPECT_EQ(user().ug, 4900);
    EXPECT_EQ(owned(7).pstr, "3|7");
}

TEST_F(WorkshopTest, DevouringWarnsOfDoubleArtifactsAndBooksWhatTheReplyNames) {
    // Advexp 6 at rank 3 shows as 2/5, so that rank runs from 4 to 9. Pieces 8 and 9 add 4 + 1 = 5
    // points, which makes 11 and rank 4. Piece 10 has no artifact and is not auto-selected.
    enterWith({piece(7, R"({"advp":14,"advlv":3,"advexp":6})"), piece(8, R"({"advp":25,"advexp":3})"),
               piece(9, R"({"advp":1025})"), piece(10)});
    start(7, "btn_sq_up");
    EXPECT_EQ(text("lbl_exp"), "Exp: 2/5");
    EXPECT_FALSE(shown("lbl_coin"));
    tap("item_img_1");
    tap("btn_ok");
    EXPECT_EQ(text("lbl_coin"), "Gold: 0 (Besitz: 1000000)");
    tap("btn_do");
    EXPECT_EQ(toasts(), Texts{"Bitte wähle das Artefakt zum verschlingen"});

    tap("btn_auto_select");
    EXPECT_EQ(text("lbl_coin"), "Gold: 50000 (Besitz: 1000000)");
    // The reply names 45000 gold and 30 essence; these are booked, not the 50000 shown before.
    server.on("upAdvp", returning(7, R"({"advp":14,"advlv":4,"advexp":11})", ",45000,30"));
    tap("btn_do");
    tap("btn_yes");
    EXPECT_EQ(server.sent("upAdvp"), Texts{R"([7,"8,9"])"});
    EXPECT_EQ(toasts(), Texts{"Kompletiert! Du hast erhalten: Essenz*30"});
    EXPECT_EQ(goldSpent(), 45000);
    EXPECT_EQ(held(kItemEssence), 130);
    EXPECT_EQ(user().userEquips.size(), 2U);
    EXPECT_EQ(text("lbl_lv"), "Artefakt Rang: 4");
    EXPECT_FALSE(shown("lbl_coin"));
}

TEST_F(WorkshopTest, TheTransferClosesAfterEitherReply) {
    enterWith({piece(7, R"({"advp":14,"advlv":3})"), piece(8)});
    const auto transfer = [this](const std::string& reply) {
        server.on("transAdvp", reply);
        start(7, "btn_sq_pass");
        EXPECT_EQ(text("lbl_coin"), "Gilde Benötigt: --");
        // The first btn_do comes without a target and only gives the hint; the last one sends the
        // request.
        for (const char* control : {"btn_do", "item_img_main", "equip_list/#1", "btn_ok", "btn_do"}) tap(control);
        EXPECT_EQ(dialogs(), Texts{});
    };
    transfer(R"([0,"Nein"])");
    EXPECT_EQ(toasts(), (Texts{"Bitte wähle die Ausrüstung zum übertragen nach", "Fehlgeschlagen: Nein"}));
    transfer(returning(7, "{}", "," + piece(8, R"({"advp":14,"advlv":3})")));
    EXPECT_EQ(server.sent("transAdvp"), (Texts{"[7,8]", "[7,8]"}));
    // Only the accepted transfer costs gold, and its reply carries both pieces.
    EXPECT_EQ(goldSpent(), 10000);
    EXPECT_EQ(owned(7).advp, 0);
    EXPECT_EQ(owned(8).advp, 14);
}

TEST_F(WorkshopTest, SocketsOpenInOrderAndADrilledPieceListsItsEmptySocket) {
    enterWith({piece(7)});
    // Item 1 is the gold: the price is booked from the counts in the reply.
    server.on("openSock", R"([1,1,[{"itemid":1,"count":-10000}]])");
    start(7, "btn_gem");
    // Socket 3 can't come before socket 1, so this yes sends nothing.
    tap("item_Panel_03/item_img_0");
    EXPECT_EQ(alert(), "Bohren: Bitte übe den 1 Schlag.");
    tap("btn_yes");
    tap("item_Panel_01/item_img_0");
    EXPECT_EQ(alert(), "Bohren: Übungskosten 10000 Gold.");
    tap("btn_yes");
    EXPECT_EQ(server.sent("openSock"), Texts{"[7]"});
    EXPECT_EQ(goldSpent(), 10000);
    EXPECT_EQ(owned(7).gemstr, "0");

    user().ulv = 19;
    tap("item_Panel_02/item_img_0");
    EXPECT_EQ(toasts(), Texts{"Freischaltungen ab Lv.20"});
}

TEST_F(WorkshopTest, GemsMoveBetweenBagAndSocketsExactlyOnce) {
    // gemstr has one entry for each open socket, 0 for an empty one: socket 1 is free and socket 2
    // holds 203.
    enterWith({piece(7, R"({"sock":2,"gemstr":"0,203"})")});
    server.on("onGem", returning(7, R"({"sock":2,"gemstr":"101,203"})"));
    start(7, "btn_gem");
    EXPECT_EQ(text("item_Panel_02/lbl_add"), "BEW +18");
    tap("item_Panel_03/item_img_0");
    EXPECT_EQ(alert(), "Bohren: Übungskosten Silberhammer.");
    tap("btn_cancel");
    tap("item_Panel_01/item_img_0");
    EXPECT_EQ(rows("item_list"), 2);
    tap("item_101/item_img");
    EXPECT_EQ(server.sent("onGem"), Texts{"[7,101]"});
    EXPECT_EQ(held(101), 4);

    // Two taps get two replies, but the second finds the sockets empty already. Each gem comes
    // back once: 101 goes from 4 to 5 and 203 from 0 to 1.
    server.hold("offGem");
    for (int taps = 0; taps < 2; ++taps) tap("btn_do");
    for (int replies = 0; replies < 2; ++replies) answer("offGem", returning(7, R"({"sock":2,"gemstr":"0,0"})"));
    EXPECT_EQ(held(101), 5);
    EXPECT_EQ(held(203), 1);
    EXPECT_TRUE(shown("item_Panel_02/Image_select"));
}

TEST_F(WorkshopTest, AFailedGemUpgradeKeepsTheGemAndASuccessGoesOnWithTheNext) {
    enterWith({});
    get<UiModule>().showDialog<GemUp>();
    tap("btn_up");
    tap("item_img_main");
    tap("item_103/btn_select");
    EXPECT_EQ(texts("pnl_require"), (Texts{"Lv1 Rubin*2 (Besitzt: 5)", "Gold: 18000 (Aktuell: 1000000)"}));

    // 2 is a failed try: the price is gone and luck stands at 7, but gem 103 stays. 1 is a success
    // that turns 103 into 104. Two tries take 2 * 2 of the 5 rubies and 2 * 18000 gold.
    server.on("upGemnew", "[1,2,7]");
    tap("btn_up");
    EXPECT_EQ(text("lbl_luck"), "7/10");
    EXPECT_EQ(held(103), 1);
    server.on("upGemnew", "[1,1,104,1]");
    tap("btn_up");
    EXPECT_EQ(toasts(), (Texts{"Bitte wähle die Juwelen die Du upgraden willst", "Gescheitert, Fortune Punkte erhöht!",
                               "Upgraden war erfolgreich!"}));
    EXPECT_EQ(server.sent("upGemnew"), (Texts{"[103]", "[103]"}));
    EXPECT_EQ((std::array{held(101), held(103), held(104), goldSpent()}), (std::array<Int, 4>{1, 0, 1, 36000}));
    EXPECT_EQ(text("lbl_luck"), "0/20");
    EXPECT_EQ(color("Label_expend1"), UICommon::Red);
}

class WorkshopPlayTest : public PlayTest {};

TEST_F(WorkshopPlayTest, BothSidesGrantTheGuildsDiscounts) {
    playAs("veteran");
    stopFights();
    standin::enrol(ledger(), 101, "Titan", 1);
    // Dividing by 100 picks the slot: 201 goes to cskill2, 305 to cskill3 and 701 to cskill7. The
    // skills must be in place before getClubInfo loads them.
    for (const Int skill : {201, 305, 701}) standin::editStanding(ledger()).set(numbered("cskill", skill / 100), skill);
    get<ClubFetch>().getClubInfo();
    // Both replies would reload the gold and hide a difference.
    for (const char* command : {"getUinfo", "setEquip"}) server.on(command, "[0]");

    for (const char* control : {"btn_equip", "equip_1", "btn_up", "btn_enforce", "btn_close", "equip_1", "btn_sq_pass",
                                "item_img_main", "equip_list/#1", "btn_ok"}) {
        tap(control);
    }
    EXPECT_TRUE(text("lbl_coin").starts_with("Gold: 76000 ")) << text("lbl_coin");
    tap("btn_do");
    get<UiModule>().showDialog<GemUp>(101);
    EXPECT_TRUE(text("Label_expend2").starts_with("Gold: 1500 ")) << text("Label_expend2");
    tap("btn_up");
    // Compares what the client booked at its discounts with what the ledger charged.
    expectHoldingsMatchLedger();
}

}  // namespace
}  // namespace game
