/*
 * Plays the event dialogs against a scripted server. A test sets the reply to a command, opens an
 * event by its number, taps named controls and compares the toasts, the alert, the commands sent
 * and the gems that remain. SetUp enters the game first, so a user exists whose gems or VIP level
 * a test can change directly. A scripted reply serves repeated commands until another takes its
 * place, and reading the toasts uses them up, so each comparison covers what was said since the
 * last one.
 */
#include "Model/EventOffers.h"
#include "tests/support/Events.h"

namespace game {
namespace {

// Five of item 1 in the form the server sends rewards. Its toast, next, is how most dialogs here
// announce it.
const std::string kGold = R"([{"itemid":1,"count":5}])";
const std::string kGoldToast = "Du erhälst: Gold*5";
// Status 0 marks a refusal, and the dialog shows the text after it as a toast.
const std::string kRefusal = R"([0,"Nein"])";

class EventOffers : public GameTest {
protected:
    void SetUp() override { enterGame(); }

    void show(Int said, const std::string& infoCommand, const std::string& info) {
        // The reply has to be set before the dialog opens, because opening already sends the info
        // command.
        server.on(infoCommand, info);
        openEvent(*this, said);
    }
    /// The command succeeds with these elements, in which "$" stands for five gold.
    void grants(const std::string& command, std::string elements = "$") {
        // Status 1 goes in front and the first "$" is replaced, so "7,$,[],{}" becomes a 7, the
        // gold list, an empty list and an empty object. Elements without a "$" would make replace
        // throw, as find then returns npos. The parameter is a copy because it is changed in
        // place.
        server.on(command, "[1," + elements.replace(elements.find('$'), 1, kGold) + "]");
    }
    // Taps in the given order and then returns the toasts of all the taps together. A toast left
    // unread by an earlier step would come first in the result.
    Texts toastsOf(const Texts& taps) {
        for (const std::string& control : taps) tap(control);
        return toasts();
    }
};

TEST(EventAllowances, GrowWithTheVipLevel) {
    // Level 4 repeats the values of level 1, which pins the next rise to level 5. Travels stay at
    // 4 from level 5 to 8 while refreshes go from 5 to 6, so the two allowances do not rise
    // together.
    for (const auto [vip, refreshes, travels] :
         {std::array{0, 3, 2}, {1, 4, 3}, {4, 4, 3}, {5, 5, 4}, {8, 6, 4}, {13, 7, 6}, {15, 8, 6}}) {
        EXPECT_EQ(freeWonderRefreshes(vip), refreshes) << vip;
        EXPECT_EQ(freeTravels(vip), travels) << vip;
    }
}

TEST_F(EventOffers, PackShopsTestTheGemsAtTheirOwnMomentAndAcceptTheExactPrice) {
    const struct {
        Int said;
        const char *info, *state, *button, *command, *sent;
        Int price;
        // True where the price question comes before the gem test, so that a user short of gems is
        // refused after btn_yes. Otherwise the tap on the button refuses at once and no question
        // opens.
        bool asksFirst;
        const char *tooFew, *question;
        Texts toasts;
    } kCases[] = {{20001,
                   "getAct20001Info",
                   "[1]",
                   "btn_buy_3",
                   "getAct20001Reward",
                   "[3]",
                   488,
                   true,
                   "Nicht ausreichend Edelsteine.",
                   "Es kostet 488 Edelsteine, wollen Sie fortfahren?",
                   {"Edelsteine - 488 ", kGoldToast}},
                  {10033,
                   "getAct33Info",
                   "[1,0]",
                   "btn_buy_0",
                   "getAct33Reward",
                   "[0]",
                   1888,
                   false,
                   "Mehr Edelsteine benötigt.",
                   "Es kostet 1888 Edelsteine, wollen Sie fortfahren?",
                   {"Edelsteine - 1888 ", kGoldToast}},
                  {10035,
                   "getAct35Info",
                   "[1,{}]",
                   "btn_buy",
                   "getAct35Reward1",
                   "{}",
                   88,
                   false,
                   "Mehr Edelsteine benötigt.",
                   "Es kostet 88 Edelsteine, wollen Sie fortfahren?",
                   {"Edelsteine - 88 ", kGoldToast}},
                  {10040,
                   "getAct40Info",
                   R"([1,{"v1":0,"v2":0,"v3":0}])",
                   "btn_buy4",
                   "getAct40Reward",
                   "[4]",
                   1188,
                   true,
                   "Unzureichende Edelsteine",
                   "Kostet 1188 Edelsteine, fortfahren?",
                   {"Edelsteine - 1188 ", "Abgeschlossen"}},
                  {10049,
                   "getAct49Info",
                   R"([1,{"n2":70}])",
                   "btn_buy2",
                   "getAct49Reward",
                   "[2]",
                   70,
                   true,
                   "Mehr Edelsteine benötigt.",
                   "Kostet 70 Edelteine, bestätigen",
                   {"Edelsteine -70", kGoldToast}}};
    for (const auto& it : kCases) {
        SCOPED_TRACE(it.said);
        show(it.said, it.info, it.state);
        // The gold is followed by a new price for the last shop. The other shops get the same
        // object and nothing here depends on it.
        grants(it.command, R"($,{"n2":90})");
        // One gem short, for example 487 against a price of 488. This attempt must send nothing,
        // which the single command expected further down confirms.
        user().ug = it.price - 1;
        tap(it.button);
        if (it.asksFirst) tap("btn_yes");
        EXPECT_EQ(toasts(), Texts{it.tooFew});
        // A user with exactly the price can buy, and the balance ends at 0.
        user().ug = it.price;
        tap(it.button);
        EXPECT_EQ(alert(), std::string("Kauf bestätigen: ") + it.question);
        EXPECT_EQ(toastsOf({"btn_yes"}), it.toasts);
        EXPECT_EQ(server.sent(it.command), Texts{it.sent});
        EXPECT_EQ(user().ug, 0);
    }
    // The last shop, 10049, stays open after the loop. Its pack cost 70 from n2 of the info reply,
    // and the n2 of 90 in the purchase reply has become the price now on the label.
    EXPECT_EQ(text("lbl_price2"), "Preis: 90Edelst.");
}

TEST_F(EventOffers, PackShopsRefuseByTheirOwnGates) {
    // The 1 after the status hides btn_buy_0, where the 0 in the test above left it for sale. The
    // object holds the stock: sum1 of 0 makes the first pack sold out and sum2 of 3 is the rest
    // shown for the second.
    show(10033, "getAct33Info", R"([1,1,[10,20,30,40],{"sum1":0,"sum2":3},"Zeit"])");
    EXPECT_EQ(toastsOf({"btn_buy_2"}), Texts{"Nicht käuflich"});
    user().vip = 5;
    EXPECT_EQ(toastsOf({"btn_buy_1"}), Texts{"Ausverkauft"});
    EXPECT_EQ(text("lbl_left_2"), "Übrig: 3 Stück.");
    EXPECT_FALSE(shown("btn_buy_0"));

    // v2 is the flag behind btn_buy4. At 1 the tap is refused before the question about the price.
    show(10040, "getAct40Info", R"([1,{"v1":0,"v2":1,"v3":0}])");
    EXPECT_EQ(toastsOf({"btn_buy4"}), Texts{"Gekauft"});

    show(10035, "getAct35Info", R"([1,{"ts":1,"v1":1}])");
    server.on("getAct35Reward2", R"([1,"Danke"])");
    // The third reward is tried before and after the claim of the second. The same refusal both
    // times shows that a claim does not count as a login.
    EXPECT_EQ(toastsOf({"btn_reward_3", "btn_reward_2", "btn_reward_3"}),
              (Texts{"Mehr Logins benötigt: 3.", "Danke", "Mehr Logins benötigt: 3."}));
    EXPECT_TRUE(shown("lbl_state2"));
}

TEST_F(EventOffers, TheNextCharacterInheritsNoPurchaseClaimOrSpin) {
    // The first character leaves a mark in each event: a purchase in 10040, a claimed row in
    // 10038, a known price in 10049 and a wheel set going in 10042.
    show(10040, "getAct40Info", R"([1,{"v1":0,"v2":1,"v3":0}])");
    show(10038, "getAct38Info", R"([1,{"v1":1},218])");
    show(10049, "getAct49Info", R"([1,{"n1":70}])");
    show(10042, "getAct32Info", "[1,[],{}]");
    grants("getAct32Reward", "7,$,[],{}");
    tap("btn_go");
    back();
    tap("btn_yes");

    enterGame();
    // Three seconds are longer than the wheel takes to stop, which a later test puts between 2.3
    // and 2.5 seconds. A spin that survived the change of character would have added its gold to
    // the million by now.
    wait(3);
    EXPECT_EQ(user().ucoin, 1'000'000);
    // The refused info brings no price, so an alert after the tap could come only from the 70 that
    // the first character saw.
    show(10049, "getAct49Info", kRefusal);
    tap("btn_buy1");
    EXPECT_EQ(alert(), "");
    // Without v1 the row is open again, although the first character's reply had it claimed.
    show(10038, "getAct38Info", "[1,{},218]");
    EXPECT_TRUE(shown("list_reward/#1/btn_reward"));
    show(10040, "getAct40Info", R"([1,{"v1":0,"v2":0,"v3":0}])");
    tap("btn_buy4");
    EXPECT_EQ(alert(), "Kauf bestätigen: Kostet 1188 Edelsteine, fortfahren?");
}

TEST_F(EventOffers, TapsBeforeTheFirstStateAreIgnored) {
    for (const auto& [said, info, button] : {std::tuple{10049, "getAct49Info", "btn_buy1"},
                                             {10046, "getAct46Info", "btn_refresh"},
                                             {10029, "getAct29Info", "btn_gift"},
                                             {10037, "getAct37Info", "btn_light"},
                                             {10042, "getAct32Info", "btn_go"}}) {
        // Opening gives the one "Nein". The tap must then add no toast, no alert and no command,
        // so the info command is still the last one sent. Event 10042 asks with getAct32Info, as
        // 10032 does.
        show(said, info, kRefusal);
        EXPECT_EQ(toastsOf({button}), Texts{"Nein"}) << said;
        EXPECT_EQ(alert(), "") << said;
        EXPECT_EQ(server.sentNames().back(), info);
    }
}

TEST_F(EventOffers, TheDiscountNamesTheServersPriceOfThePackOnShow) {
    // Replies are held back from here on, so the dialog is first seen and tapped while it knows no
    // prices. The pack's name is there already, before any reply.
    server.hold("getAct11Info");
    openEvent(*this, 10011);
    EXPECT_EQ(text("lbl_type_gift"), "Überlegenheitspaket");
    tap("btn_gift_1");
    // Both packs come in one reply. The labels must follow the pack tapped, type 1 with 33 gems
    // and 7 left, and not the 44 and 1 of type 2.
    answer("getAct11Info",
           R"([1,{"leftts":1,"giftinfo":[{"type":1,"num":7,"cost":33},{"type":2,"num":1,"cost":44}]}])");
    EXPECT_EQ(text("Label_116"), "Special: 33 Edelsteine");
    EXPECT_EQ(text("lbl_surp_num"), "Übrig: 7");
    // A refusal after a good reply shows its text and leaves the known prices alone, as the 33 in
    // the later question shows.
    answer("getAct11Info", kRefusal);
    EXPECT_EQ(toasts(), Texts{"Nein"});
    // leftts was 1, so the countdown ran out well before this. It has to stop at zero and not go
    // negative.
    wait(3.5);
    EXPECT_EQ(text("lbl_time"), "Countdown: 00:00:00");
    server.on("buyAct11Gift", kRefusal);
    // Clears the record, so that the counts below cover the purchase alone. A refused purchase
    // reads both the event and the user again, once each.
    server.forgetSent();
    tap("btn_buy");
    EXPECT_EQ(alert(), "Glückspackung: Glückspackung Geschenke kosten 33 Edelsteine");
    EXPECT_EQ(toastsOf({"btn_yes"}), Texts{"Nein"});
    EXPECT_EQ(server.sent("buyAct11Gift"), Texts{"[1]"});
    EXPECT_EQ(server.sent("getAct11Info").size(), 1);
    EXPECT_EQ(server.sent("getUinfo").size(), 1);
}

TEST_F(EventOffers, APaidRefreshAsksOnceAndARefusalGivesTheGemsBack) {
    show(10046, "getAct46Info", R"([1,{"v1":10,"v2":2104,"v3":3,"v4":1,"v5":3}])");
    EXPECT_EQ(image("img_icon2"), "res/skill/1204.png");
    server.on("getAct46Refresh", R"([1,{"v1":10,"v2":3,"v3":3,"v4":1,"v5":4}])");
    // The first tap is free: no question covers the button for the second tap, and the reply moves
    // v5 from 3 to 4. The second tap costs the 10 gems of v1 and asks, so 5000 becomes 4990.
    EXPECT_EQ(toastsOf({"btn_refresh", "btn_refresh", "btn_yes"}), Texts{"Edelstein - 10"});
    EXPECT_EQ(user().ug, 4990);
    server.on("getAct46Refresh", kRefusal);
    // The user data the server will report next. The refresh takes its gems before the reply, so
    // after the refusal the balance of 4990 has to come back from here.
    setUinfo(R"({"ug":4990})");
    // No btn_yes this time, since the question was answered once already. The gem toast comes
    // first because the payment does not wait for the server.
    EXPECT_EQ(toastsOf({"btn_refresh"}), (Texts{"Edelstein - 10", "Nein"}));
    EXPECT_EQ(user().ug, 4990);
}

TEST_F(EventOffers, ExchangesTestOnlyWhatTheirTextsName) {
    // v1 of 15 is too little for the 50 pack and just enough for the 15 pack. btn_gift goes by v2
    // and gives one pack for ten opened eggs, so 9 gives none. The reply to the 15 pack raises v2
    // to 10, and the second tap on btn_gift then succeeds.
    show(10029, "getAct29Info", R"([1,{"v1":15,"v2":9},"Zeit"])");
    grants("getAct29Reward", R"($,{"v1":0,"v2":10})");
    EXPECT_EQ(toastsOf({"btn_gift_50", "btn_gift", "btn_gift_15", "btn_gift"}),
              (Texts{"Mehr Eier Erforderlich!", "Kein Pack zu beanspruchen!", kGoldToast, kGoldToast}));
    EXPECT_EQ(server.sent("getAct29Reward"), (Texts{"[15]", "[0]"}));
    EXPECT_EQ(text("pnl_now"), "Geöffnete Eier: 10Du erhälst: 1Weihnachtspaket(e).");

    show(10036, "getAct36Info", R"([1,{"v8":11},"Zeit"])");
    // The reply holds the reward and no new count, so the dialog subtracts the price itself. Of 11
    // roses one exchange takes 6 and leaves 5, too few for another. The second try still asks and
    // is refused after btn_yes, without a command.
    grants("getAct36Reward");
    const std::string hammer = "list_reward/#7/btn_exchange";
    EXPECT_EQ(toastsOf({hammer, "btn_yes", hammer, "btn_yes"}), (Texts{kGoldToast, "Nicht ausreichend Rosen"}));
    EXPECT_EQ(server.sent("getAct36Reward"), Texts{"[6]"});
    EXPECT_EQ(text("lbl_num"), "5");

    show(10015, "getAct15Info", R"([1,[2,9,0,40,0],"Zeit"])");
    EXPECT_EQ(color("lbl_num1"), UICommon::Red);
    EXPECT_EQ(color("lbl_num2"), UICommon::Green);
    // Item 0 leads the rewards but gets no reward toast of its own; the gold is the one item
    // named.
    server.on("Act15changeNanGua", R"([1,[{"itemid":0,"count":1},{"itemid":1,"count":5}]])");
    EXPECT_EQ(toastsOf({"btn_change2"}), (Texts{"Y(^o^)Y Du hast 12 Bonbons.", kGoldToast}));
}

TEST_F(EventOffers, AWheelGrantsWhenItStopsAndClaimsTheLowestMilestone) {
    // Nine of twelve fields are lit and v1 is already claimed, so the lowest milestone left is v2.
    // The num of 3 leaves no free travel, so the spin is paid.
    const std::string state = R"([1,1,1,1,1,1,1,1,1,0,0,0],{"num":3,"v1":1})";
    for (const auto& [said, asksAgain] : {std::pair{10032, true}, {10042, false}}) {
        show(said, "getAct32Info", "[1," + state + "]");
        EXPECT_EQ(text("lbl_msg2"), "Freie Reisen: 0 3");
        // The leading 7 is the field the wheel stops on, whose circle is checked below.
        grants("getAct32Reward", "7,$," + state);
        grants("getAct32Gift", "$," + state);
        EXPECT_EQ(toastsOf({"btn_go", "btn_yes"}), Texts{"Edelstein - 100"});
        // The reply is already there, but until the wheel stops the button stays disabled and the
        // reward unannounced. The next 0.2 seconds bring the stop.
        wait(2.3);
        EXPECT_FALSE(widget("btn_go").enabled());
        EXPECT_EQ(toasts(), Texts{});
        wait(0.2);
        // The first gold toast belongs to the spin and the second to the milestone that btn_get
        // claims.
        EXPECT_EQ(toastsOf({"btn_get"}), (Texts{kGoldToast, kGoldToast}));
        EXPECT_TRUE(shown("img_cir_7"));
        EXPECT_EQ(server.sent("getAct32Gift"), Texts{R"(["v2"])"});
        user().ug = 99;
        tap("btn_go");
        // Event 10032 asks about the price for each spin, while 10042 asks once and then goes
        // straight to the gem test.
        if (asksAgain) tap("btn_yes");
        EXPECT_EQ(toasts(), Texts{"Nicht ausreichend Edelsteine."});
        // Gives the next pass exactly the price of one spin.
        user().ug = 100;
    }
}

TEST_F(EventOffers, EachLightIsBookedAsItWasPaid) {
    show(10037, "getAct37Info", R"([1,{"v1":0,"v2":1,"v3":99}])");
    server.hold("getAct37Reward1");
    // 99 points are too few to claim. Both lights are then sent on the single wick of v2, because
    // a wick is taken off when the reply arrives and not at the tap.
    EXPECT_EQ(toastsOf({"btn_get", "btn_light", "btn_light"}), Texts{"Unzureichende Gebetspunkte"});
    answer("getAct37Reward1", "[1,{},[]]");
    // The first reply has used up the wick, so this light asks and costs gems. The second wick
    // reply is still outstanding.
    tap("btn_light");
    tap("btn_yes");
    answer("getAct37Reward1", "[1,{},[]]");
    // The reply that came after the paid tap belongs to the second wick light and must not touch
    // the gems. Each light keeps the payment chosen when it was tapped, so the 150 gems go with
    // the third reply.
    EXPECT_EQ(user().ug, 5000);
    answer("getAct37Reward1", "[1,{}," + kGold + "]");
    EXPECT_EQ(toasts(), (Texts{"Wick -1", "Wick -1", kGoldToast, "Edelsteine - 150"}));
    EXPECT_EQ(user().ug, 4850);
}

TEST_F(EventOffers, FestivalsDrawTheirMeters) {
    // The gems are v5 and the tip names the gap to the next step: 99 lack 1 to 100, and 3000 lack
    // 2000 to 5000. From 5000 on there is no further step.
    for (const auto& [gems, tip] : {std::pair{99, "Kauf von 1 Edelsteinen für Erhalt von Laba*1."},
                                    {3000, "Kauf von 2000 Edelsteinen für Erhalt von Laba*10."},
                                    {5000, "Maximum erreicht"}}) {
        show(10034, "getAct34Info", fmt::format(R"([1,{{"v1":10,"v5":{}}},0,[{{"uname":"Ada","v4":4}}]])", gems));
        EXPECT_EQ(text("lbl_tip"), tip);
    }
    // One entry in the ranking fills the first line, and the places without a player read N/A.
    EXPECT_EQ(text("lbl_rank1") + text("lbl_rank2"), "1.Ada 4 Mal2. N/A");
    EXPECT_EQ(toastsOf({"btn_cook", "btn_share"}), (Texts{"Nicht ausreichend Materialien.", "Kein Laba"}));

    show(10038, "getAct38Info", R"([1,{"v3":0,"v4":0},221])");
    // Two rows are tapped with the same reply set, yet the gold is announced once.
    grants("getAct38Reward", "0,$");
    EXPECT_EQ(toastsOf({"list_reward/#3/btn_reward", "list_reward/#4/btn_reward"}),
              (Texts{"Was für gute Brüder.", "Beansprucht", kGoldToast}));
    EXPECT_EQ(text("list_reward/#4/lbl_mesg"), "Gesundes Neues Jahr");

    show(10051, "getAct51Info", R"([1,{"v1":2,"v10":597}])");
    // 597 of 600 is 99.5 percent, which the bar rounds up to full.
    EXPECT_EQ(static_cast<LoadingBar&>(widget("pbr_grow")).percent(), 100);
    // More points than needed are cut to the goal in the label, so 750 reads 600/600.
    show(10051, "getAct51Info", R"([1,{"v1":2,"v10":750},{"timenote":"Zeit"}])");
    EXPECT_EQ(text("lbl_grow"), "Growth Pts600/600");
    grants("getAct51Reward", R"($,{"v1":3,"v10":750})");
    EXPECT_EQ(toastsOf({"btn_get"}), Texts{"You got: Gold*5"});
    EXPECT_TRUE(shown("lbl_done"));
}

TEST_F(EventOffers, ACollectionTakesAnOddStatusForASuccessOnlyInAClaim) {
    show(10006, "getChihuoInfo", R"([1,[0,0,4,0,0],"Zeit"])");
    // With status 2 the state is ignored, so the labels below keep the 0 and 4 of the first reply
    // and show no 9. The claim, next, accepts the same status and pays out.
    server.on("getChihuoInfo", "[2,[9,9,9,9,9]]");
    server.on("getChihuoComb", "[2," + kGold + "]");
    EXPECT_EQ(toastsOf({"btn_change2"}), Texts{kGoldToast});
    EXPECT_EQ(server.sent("getChihuoComb"), Texts{"[2]"});
    // One request came from opening and one from the claim, which reads the state again.
    EXPECT_EQ(server.sent("getChihuoInfo").size(), 2);
    EXPECT_EQ((Texts{text("lbl_chihuo1"), text("lbl_chihuo3"), text("lbl_chihuo8")}), (Texts{"0/1", "4/1", "4/1"}));
}

TEST_F(EventOffers, ThePopupFollowsTheModeOfItsParent) {
    const struct {
        Int said;
        const char *info, *slot, *text, *button, *command, *sent;
        // Whether the popup is still open after a paid claim and after a refused one. The three
        // parents cover staying open for success alone, for neither and for both.
        bool staysOnSuccess, staysOnRefusal;
    } kCases[] = {{10008, "getGuoqingInfo", "btn_chihuo8", "Du hast P gesammelt und erhälst Große Juwel Tasche*5.",
                   "btn_one_1", "getGuoqingReward", "[3]", true, false},
                  {10006, "getChihuoInfo", "btn_chihuo2", "Du hast Ringkuchen gegessen und wirst Gold*50000 erhalten.",
                   "btn_one", "getChihuoReward", "[2]", false, false},
                  {10015, "getAct15Info", "btn_nangua5",
                   "Du hast Kürbis Lakei eingefangen. Erhalte Belohnungen vom Heiligen Mann.", "btn_one_1",
                   "Act15changeNanGua", "[5]", true, true}};
    for (const auto& it : kCases) {
        SCOPED_TRACE(it.said);
        show(it.said, it.info, R"([1,[1,1,1,1,1],"Zeit"])");
        tap(it.slot);
        EXPECT_EQ(text("pnl_info"), it.text);
        grants(it.command);
        EXPECT_EQ(toastsOf({it.button}), Texts{kGoldToast});
        EXPECT_EQ(server.sent(it.command), Texts{it.sent});
        EXPECT_EQ(isOpen("Chihuoitem"), it.staysOnSuccess);
        // A popup that closed on success is opened again, since the refusal needs its button.
        if (!it.staysOnSuccess) tap(it.slot);
        // Status -1 is a refusal in a claim too, unlike the 2 that a claim accepted above.
        server.on(it.command, R"([-1,"Nein"])");
        EXPECT_EQ(toastsOf({it.button}), Texts{"Nein"});
        EXPECT_EQ(isOpen("Chihuoitem"), it.staysOnRefusal);
    }
}

}  // namespace
}  // namespace game
