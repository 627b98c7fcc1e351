/*
 * Plays game events with draws, spins and fights against a scripted server, and checks what the
 * player sees, what is sent and what is booked. A test gives start() the reply its window needs on
 * opening and registers further replies before the tap that asks for them. It then taps, advances
 * time with wait() and reads texts, art, toasts and balance. Reading toasts() yields those since
 * the previous read, so an added or dropped read changes the next comparison. A held command stays
 * open until answer(), which exposes the window's state between request and reply.
 */
#include <algorithm>
#include <cmath>

#include "Model/EventGames.h"
#include "tests/support/Events.h"

namespace game {
namespace {

const std::string kGold = R"({"itemid":1,"count":5})";
const std::string kGoldToast = "Du erhälst: Gold*5";
const std::string kRefusal = R"([0,"Nein"])";

class EventGames : public GameTest {
protected:
    // The reply is registered before the window opens, because opening is what requests it.
    // Calling this again in one test enters the game anew, as the logout test does.
    void start(Int said, const std::string& infoCommand, const std::string& state) {
        enterGame();
        server.on(infoCommand, state);
        openEvent(*this, said);
    }

    // A lock may clear either property, so both must hold for a widget to count as open to taps.
    bool takesTaps(const std::string& path) { return widget(path).touchable() && widget(path).enabled(); }
    // Cuts by the prefix's length without comparing it, so it suits only images from that folder;
    // a path shorter than the prefix makes substr throw.
    std::string art(const std::string& path) { return image(path).substr(std::string("res/ui/img_activity/").size()); }

    /// Whether that text floats over the scene.
    bool floats(const std::string& wanted) {
        // The lambda calls itself for the children, which needs a named std::function captured by
        // reference. The search stops at the first match.
        const std::function<bool(const Node&)> holds = [&](const Node& node) {
            return node.text() == wanted ||
                   std::ranges::any_of(node.children(), [&](const auto& child) { return holds(*child); });
        };
        // Climbs from the close button to the root, so text outside the window's own subtree is
        // found too. A window with a btn_close must therefore be open.
        const Node* scene = &widget("btn_close");
        while (scene->parent()) scene = scene->parent();
        return holds(*scene);
    }

    // The reply lists one winner, whose name and v6 fill the first ranking row, then one prize,
    // then the limits 5, 10 and 15 that the phase rules are tested with.
    static std::string luckyState(const std::string& record) {
        return R"([1,7,)" + record + R"(,"Zeit",[{"uname":"Ada","ujob":1,"sex":1,"v6":9}],[)" + kGold + "],[5,10,15]]";
    }
};

TEST_F(EventGames, ThePointerRestsInThePrizesSectorAndBooksOnlyThen) {
    start(10013, "getAct13Info", R"([1,2,0,7,3,"Zeit"])");
    EXPECT_EQ(text("lbl_th1"), "Gold*200,000");
    // Prize 10 shares centre 0 with prize 1, and prize 1 comes up twice, so the pointer is checked
    // from several starting angles.
    for (const auto& [itemid, centre] : {std::pair{4, -240}, {1, 0}, {8, -300}, {1, 0}, {12, -60}, {10, 0}}) {
        server.on("getAct13Free", fmt::format(R"([1,[{{"itemid":{},"count":5}}]])", itemid));
        const double before = widget("img_dir").rotation();
        tap("btn_type");
        wait(3);
        // Reopening the window halfway through must neither unlock the button nor book the prize
        // early; the single toast is due only after the second wait.
        openEvent(*this, 10013);
        EXPECT_FALSE(takesTaps("btn_type"));
        EXPECT_EQ(toasts(), Texts{});
        wait(3.1);
        EXPECT_EQ(toasts().size(), 1);
        // std::remainder drops whole turns and leaves -180 to 180, so the pointer passes anywhere
        // in a sector 60 degrees wide, with 0.01 for rounding.
        EXPECT_NEAR(std::remainder(widget("img_dir").rotation() - centre, 360), 0, 30.01) << itemid;
        // A spin runs backwards by about seven turns, 7 * 360 = 2520. The margin of 390 is one
        // more turn to reach the sector plus the 30 degrees within it.
        EXPECT_NEAR(widget("img_dir").rotation() - before, -2520, 390);
    }
    // A refusal and a success without a prize both have to release the button at once, with no
    // spin to wait for.
    for (const std::string& reply : {kRefusal, std::string("[1]")}) {
        server.on("getAct13Free", reply);
        tap("btn_type");
        EXPECT_TRUE(takesTaps("btn_type"));
    }
}

TEST_F(EventGames, DeluxeSpinsAskFirstAndEndAtTen) {
    start(10013, "getAct13Info", R"([1,2,9,7,2,"Zeit"])");
    EXPECT_EQ(art("btn_type"), "btn_15_02.png");
    EXPECT_EQ(text("lbl_th2"), "Große Juwel Tasche*5");
    server.on("getAct13Vip", "[1,[" + kGold + "]]");
    // Replaced before the spin, so that the state fetched afterwards reads ten instead of nine and
    // the button stays locked.
    server.on("getAct13Info", R"([1,2,10,7,2,"Zeit"])");
    tap("btn_type");
    EXPECT_EQ(alert(), "Deluxe Roulette: Deluxe Roulette kostet 100 Edelsteine");
    tap("btn_yes");
    EXPECT_TRUE(floats("Edelstein - 100"));
    // The price goes off at confirmation, 5000 - 100 = 4900, before the wheel has stopped.
    EXPECT_EQ(user().ug, 4900);
    wait(6.1);
    EXPECT_FALSE(takesTaps("btn_type"));

    // Discards the spin's toasts, so that the comparison below sees only those of the exchange.
    toasts();
    server.forgetSent();
    server.on("Act13changexz", "[1,[" + kGold + "]]");
    tap("btn_get");
    tap("btn_th2");
    EXPECT_EQ(toasts(), Texts{kGoldToast});
    tap("btn_close");
    EXPECT_EQ(server.sent("Act13changexz"), Texts{"[30]"});
    EXPECT_EQ(server.sentNames(), (Texts{"Act13changexz", "getAct13Info"}));
}

TEST_F(EventGames, AHiddenGiftIsUnpackedInTheMiddleOfTheTurn) {
    start(10003, "getMidAutumnInfo", R"([1,{"midnum":1},"Zeit"])");
    server.on("viewMidAutumnGift", R"([1,{"midnum":2,"midgift":120050053}])");
    tap("img_click3");
    EXPECT_EQ(server.sent("viewMidAutumnGift"), Texts{"[3]"});
    EXPECT_EQ(text("lbl_left"), "Heutige Ziehung: 2/6");
    // The gift is still hidden right after the reply; its texts are read only after the 0.7
    // seconds of the turn.
    EXPECT_FALSE(shown("img_item3"));
    wait(0.7);
    EXPECT_EQ(texts("img_gift3"), (Texts{"x5", "Juweltasche*5", "Preis: 50 Edelsteine"}));
    EXPECT_FALSE(takesTaps("img_gift1"));

    // Here midgift is a quoted string, while the earlier reply had a plain number; both forms must
    // be readable.
    server.on("getMidAutumnInfo", R"([1,{"midnum":2,"midgift":"11030888081"},"Zeit"])");
    openEvent(*this, 10003);
    EXPECT_EQ(texts("img_gift1"), (Texts{"Art. Stiefel", "Preis: 888 Edelsteine"}));
    EXPECT_EQ(rows("img_item1"), 1) << "the glow";
    server.on("buyMidAutumnGift", R"([1,{"itemid":6,"count":)" + piece(900) + "}]");
    tap("btn_buy");
    EXPECT_EQ(toasts().back(), "Artefakt erhalten: Lv10 Waldschwert");
    EXPECT_TRUE(shown("pnl_nogift"));
    // Buying the gift priced at 888 leaves the local balance at 5000.
    EXPECT_EQ(user().ug, 5000);
}

TEST_F(EventGames, TheCardDrawLocksItsCardsWhileItAsks) {
    start(10009, "getAct9CardInfo", R"([1,{"num":2},"Zeit"])");
    // The hold outlasts the first answer: the second draw's request is answered by hand as well.
    server.hold("openAct9Card");
    tap("img_gift1");
    EXPECT_FALSE(takesTaps("img_gift2") || takesTaps("img_click2"));
    answer("openAct9Card", kRefusal);
    // This tap gets a request out only if the refusal has unlocked the cards again.
    tap("img_gift2");
    answer("openAct9Card", R"([1,{"num":3,"pos":2,"itemid":1103,"count":1}])");
    wait(0.7);
    EXPECT_EQ(text("lbl_left"), "Freie Ziehung: 3/6");
    EXPECT_EQ(text("lbl_name2"), "Artefakt*Haupt-H");
    EXPECT_EQ(text("lbl_price"), "Betrag*1");
}

// The replies are partial, and pos says which bag a reply redraws. A price of 501 reads as 50 Gold
// and 500 as 50 gems, so the last digit picks the currency. Refreshing is free at n = 6 and costs
// 50 at n = 7.
TEST_F(EventGames, GemBagsRedrawFromEveryReply) {
    start(10005, "getGemActInfo", R"([1,{"pos":2,"item1":1205,"item2":0,"price":501,"n":6,"reward2":1},"Zeit"])");
    EXPECT_EQ(texts("img_gift2"), (Texts{"x5", "Große Juwel Tasche", "Preis: 50 Gold", "Kaufen"}));
    EXPECT_EQ(text("lbl_cost"), "Aktualisierungskosten: 0 Edelsteine");
    EXPECT_EQ(art("btn_reward2"), "btn_07_02.png");

    server.on("getGemActReward", "[1,[" + kGold + R"(],{"pos":1,"item2":1301,"price":500,"n":7}])");
    tap("btn_reward1");
    EXPECT_EQ(server.sent("getGemActReward"), Texts{"[1]"});
    EXPECT_EQ(text("img_gift1/lbl_price"), "Preis: 50 Edelst.");
    EXPECT_EQ(text("lbl_cost"), "Aktualisierungskosten: 50 Edelsteine");

    server.on("resetGemAct", R"([1,{"price":50,"n":8}])");
    tap("btn_refresh");
    EXPECT_EQ(toasts(), (Texts{kGoldToast, "Edelsteine - 50 "}));
    EXPECT_EQ(text("lbl_left"), "Refresh: 8");
    EXPECT_EQ(server.sentNames().back(), "getUinfo");
}

TEST(EventGameRules, PhasesAndPercentages) {
    // The phase indexes the limits 5, 10 and 15, and phase 3 has none, so it is never claimable.
    // Counts start over after 15: 20 stands at 5, short of phase 1's 10, while 25 stands at 10 and
    // qualifies. A count of exactly 15 stays 15 instead of falling to 0.
    const struct {
        Int phase;
        Int count;
        bool claimable;
    } kCases[] = {{0, 5, true},   {0, 4, false}, {2, 15, true}, {2, 0, false},
                  {1, 20, false}, {1, 25, true}, {3, 15, false}};
    for (const auto& it : kCases) {
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ((LuckyRecord{.count = it.count, .phase = it.phase}.claimable({5, 10, 15})), it.claimable) << it.count;
    }
    // Without limits there is no round to wrap at, so the count comes back unchanged.
    EXPECT_EQ(LuckyRecord{.count = 4}.position({}), 4);
    // Hundredths are rounded, so 50 gives 1, but 9950 stays at 99: 100 is kept for an index of
    // 10000 or more, and larger values are capped there.
    for (const auto& [index, percent] : {std::pair{49, 0}, {50, 1}, {9950, 99}, {10000, 100}, {12000, 100}}) {
        EXPECT_EQ(datePercent(index), percent);
    }
}

TEST_F(EventGames, APaidLuckyPickShowsTheNumbersAndCostsOnlyOnSuccess) {
    // With the state refused, tapping a card must send no pick; the last command is still the
    // state request.
    start(10019, "getAct19Info", kRefusal);
    tap("btn1");
    EXPECT_EQ(server.sentNames().back(), "getAct19Info");
    server.on("getAct19Info", luckyState(R"({"v1":6,"v2":3})"));
    openEvent(*this, 10019);
    // A v1 of 6 exceeds the five chances, and the display stops at 0 instead of going negative.
    EXPECT_EQ(text("lbl_Freenum"), "Free Chances: 0/5 (VIP Grants: 2)");
    EXPECT_EQ(texts("pnl_player1"), (Texts{"1.", "Ada", "9", "Gold5"}));
    EXPECT_FALSE(shown("img_player2"));

    server.hold("getAct19One");
    tap("btn2");
    EXPECT_EQ(alert(), "Lucky number: Spend 50 Gems to pick a number.");
    tap("btn_yes");
    answer("getAct19One", kRefusal);
    EXPECT_TRUE(shown("Img_luck2"));
    tap("btn2");
    tap("btn_yes");
    answer("getAct19One", "[1,[1,7,3,4,5,6],0,[" + kGold + R"(],{"v1":6,"v2":4}])");
    // Two confirmed attempts, one refused and one granted, cost 50 once: 5000 - 50 = 4950.
    EXPECT_EQ(user().ug, 4950);
    EXPECT_TRUE(floats("-50 Gems"));
    wait(1.2);
    // The joined text is 7 from card 2, 6 from card 6 and then the count 4 of 5. The numbers are
    // gone again 0.3 seconds later, when the cards and the close button unlock.
    EXPECT_EQ(text("btn2") + text("btn6") + text("lbl_num"), "76(4/5)");
    EXPECT_FALSE(takesTaps("btn_close") || takesTaps("btn1"));
    wait(0.3);
    EXPECT_EQ(text("btn2"), "");
    EXPECT_TRUE(takesTaps("btn_close") && takesTaps("btn1") && shown("Img_luck1"));
}

TEST_F(EventGames, APhaseRewardLocksAllCardsButTheFifth) {
    // A count of 14 in phase 2 is one short of the limit 15, so the next pick makes the phase
    // reward due.
    start(10019, "getAct19Info", luckyState(R"({"v2":14,"v4":2})"));
    server.on("getAct19One", R"([1,[1,7,3,4,5,6],0,{},{"v1":1,"v2":15,"v4":2}])");
    tap("btn2");
    wait(1);
    EXPECT_EQ(text("btn2"), "");
    wait(0.5);
    EXPECT_EQ(art("btn2") + art("btn5"), "images_22_07.pngimages_22_06.png");
    EXPECT_FALSE(takesTaps("btn2"));
    server.on("getact19LevelReward", "[1,[" + kGold + R"(],{"v2":15,"v4":0}])");
    tap("btn5");
    EXPECT_EQ(toasts(), Texts{kGoldToast});
    EXPECT_EQ(color("lbl_phase3"), UICommon::Gold);
    EXPECT_TRUE(takesTaps("btn2") && shown("Img_luck2"));
    EXPECT_EQ(user().ug, 5000);
}

TEST_F(EventGames, DatesAreRatedByTheirRiseUntilTheCardWaits) {
    start(10017, "act17info", R"([1,9,1000,"Zeit"])");
    // The reply holds the new index, and the rating depends on its rise over the previous one, so
    // the order of rows matters. From 1000 the rises are 150, 151, 5001 and 5000: choice 1 changes
    // its rating above 150, choice 3 above 5000.
    const struct {
        Int choice;
        Int index;
        const char* rating;
    } kDates[] = {{1, 1150, "Bezauberndes Lächeln →▽→"},
                  {1, 1301, "Scharfe Augen●<(￣︶￣)>●"},
                  {3, 6302, "Liebe auf den ersten Blick (☆_☆)"},
                  {3, 11302, "Bezauberndes Lächeln →▽→"}};
    for (const auto& date : kDates) {
        server.on("Act17RewardNew", fmt::format("[1,[{}],{},8]", kGold, date.index));
        tap(numbered("btn_guanggun", date.choice));
        EXPECT_TRUE(floats(date.rating)) << date.index;
        EXPECT_EQ(toasts(), Texts{kGoldToast});
        wait(2);
    }
    server.on("fanpai", kRefusal);
    // The index has passed 10000, so a card waits and this tap only raises a toast. The list of
    // sent dates below has a single [2], from the tap after the card was turned.
    tap("btn_guanggun2");
    tap("btn_dongqing");
    EXPECT_EQ(toasts(), (Texts{"Jemand verlangt ein Date, schau es Dir an.", "Nein"}));

    server.on("fanpai", R"([1,[{"itemid":6,"count":)" + piece(900, R"({"lv":57,"advp":1})") + "}],2]");
    tap("btn_dongqing");
    wait(0.7);
    // Level 57 is displayed as 55.
    EXPECT_EQ(text("lbl_giftname"), "55ArtefaktWaffe");
    EXPECT_EQ(art("btn_dongqing"), "images_20_03.jpg");
    tap("btn_guanggun2");
    EXPECT_EQ(server.sent("Act17RewardNew"), (Texts{"[1]", "[1]", "[3]", "[3]", "[2]"}));
    EXPECT_EQ(art("btn_dongqing"), "images_20_06.png");
}

// Three searches are left at the start; the granted one takes one off and the refused one none,
// which leaves 2.
TEST_F(EventGames, OnlyASuccessfulSearchCounts) {
    start(10001, "getSearchTimes", "[1,3]");
    server.on("doSearchGem", "[1," + kGold + "]");
    server.on("doSearchCoin", kRefusal);
    tap("btn_ug");
    tap("btn_coin");
    EXPECT_EQ(toasts(), (Texts{kGoldToast, "Nein"}));
    EXPECT_EQ(text("lbl_left"), "Erforschung übrig: 2");
}

TEST_F(EventGames, TheDemonsRewardsComeATickAfterTheLastHit) {
    start(10016, "getAct15Info", R"([1,[0,0,2,30,50],"Zeit"])");
    EXPECT_EQ(text("lbl_num"), "Beschwören kostet 10 Candies. Du kannst 50+ Rep erhalten.");
    server.on("Act15BossReward", "[1,[" + kGold + R"(],[{"itemid":8,"count":50}]])");
    const Texts rewards{kGoldToast, "Du erhälst: Ruf*50"};

    // The hits land about a second apart: 10000 - 3500 = 6500, then 5500, and the rewards follow
    // one tick later.
    server.on("Act15fuckboss", "[3500,1000]");
    tap("btn_call");
    wait(1.2);
    EXPECT_EQ(text("lbl_pbr_hp"), "6500/10000");
    EXPECT_TRUE(floats("Tödlicher Schlag(*.*)3"));
    tap("btn_cancel");
    // Five seconds with the window closed do not finish the fight: a second after the return there
    // is still no reward.
    wait(5);
    openEvent(*this, 10016);
    wait(1);
    EXPECT_EQ(text("lbl_pbr_hp"), "5500/10000");
    EXPECT_EQ(toasts(), Texts{});
    wait(1);
    EXPECT_EQ(toasts(), rewards);

    // The first hit exceeds the 10000 points, so the bar stops at 0. The second hit is dropped, as
    // the rewards come on the very next tick.
    server.on("Act15fuckboss", "[12000,1]");
    tap("btn_call");
    wait(1);
    EXPECT_EQ(text("lbl_pbr_hp"), "0/10000");
    EXPECT_FALSE(takesTaps("btn_call"));
    wait(1);
    EXPECT_EQ(toasts(), rewards);

    // When the request itself fails there are no hits to play, so the rewards are fetched at once
    // and the button is free again.
    server.fail("Act15fuckboss");
    tap("btn_call");
    EXPECT_EQ(toasts(), rewards);
    EXPECT_TRUE(takesTaps("btn_call"));
}

TEST_F(EventGames, AFightGoesOnAfterALogoutButBooksNothing) {
    start(10016, "getAct15Info", "[1,[]]");
    server.on("Act15BossReward", "[1,[" + kGold + "],[]]");
    server.on("Act15fuckboss", "[2000,8000]");
    tap("btn_call");
    wait(1.2);
    back();
    tap("btn_yes");

    start(10016, "getAct15Info", "[1,[]]");
    // The fight survived the logout with its first hit applied, 10000 - 2000. It runs to its end
    // in the new session, but no reward is toasted.
    EXPECT_EQ(text("lbl_pbr_hp"), "8000/10000");
    EXPECT_FALSE(takesTaps("btn_call"));
    wait(2.1);
    EXPECT_TRUE(takesTaps("btn_call"));
    EXPECT_EQ(toasts(), Texts{});
}

}  // namespace
}  // namespace game
