/*
 * Checks events that pay rewards by tier, level, day or amount spent, looking at how rows are
 * marked, what a claim sends and what is remembered between openings. A test enters the game,
 * scripts the server's replies, opens an event by number and compares row states, sent commands,
 * toasts and balances. Replies are looked up when a command goes out, so a test replaces one
 * before the tap or reopening that should see the new state. Some state outlives a window and some
 * even a logout, which is why several tests open the same event twice.
 */
#include "tests/support/Events.h"

namespace game {
namespace {

const std::string kGold = R"([{"itemid":1,"count":5}])";
const std::string kGoldToast = "Du erhälst: Gold*5";
const std::string kRefusal = R"([0,"Nein"])";
const std::string kNextStep = "list_reward/#1/btn_getreward";

class EventLadders : public GameTest {
protected:
    /// The text of that widget in each row, or "" where it is hidden.
    Texts column(const std::string& list, const std::string& name) {
        // Rows are addressed from 1 in display order, and an empty list gives an empty result. A
        // visible but blank label also yields "", so the two cases look alike here.
        Texts cells;
        for (int row = 1; row <= rows(list); ++row) {
            const std::string path = fmt::format("{}/#{}/{}", list, row, name);
            cells.push_back(shown(path) ? text(path) : "");
        }
        return cells;
    }

    /// The last digit of each badge's file: 5 unreached, 6 claimable, 7 claimed.
    std::string badges(const std::string& stem, int count) {
        std::string digits;
        for (int tier = 1; tier <= count; ++tier) {
            const std::string path = image(numbered(stem, tier));
            // Takes the character just before the extension, so the path needs a dot and a state
            // of a single digit.
            digits += path[path.rfind('.') - 1];
        }
        return digits;
    }

    // A piece of equipment carries an object as its count, where ordinary goods carry a number.
    // The fields argument is a JSON object passed on to piece().
    static std::string pieceGrant(const std::string& fields) {
        return R"([{"itemid":6,"count":)" + piece(900, fields) + "}]";
    }
};

TEST_F(EventLadders, TierMarksFollowEachEventsOwnCounting) {
    // In 10020 act20step is an amount: at 1000 spent, 500 marks the first two tiers claimed and
    // the third claimable, while a step of 3 claims none. A tier not reached stays unreached even
    // under a step of 3000. In 10028 a v2 of 3 counts three tiers but 500 covers two, and v1 may
    // be quoted. The map of 10030 can leave gaps between claimed tiers.
    const struct {
        Int said;
        const char* command;
        const char* record;
        const char* badges;
    } kCases[] = {{10020, "getAct20UgInfo", R"({"act20num":99,"act20step":0})", "55555"},
                  {10020, "getAct20UgInfo", R"({"act20num":1000,"act20step":500})", "77655"},
                  {10020, "getAct20UgInfo", R"({"act20num":5000,"act20step":3})", "66666"},
                  {10020, "getAct20UgInfo", R"({"act20num":100,"act20step":3000})", "75555"},
                  {10028, "getAct28Info", R"({"v1":5000,"v2":3})", "77766"},
                  {10028, "getAct28Info", R"({"v1":"5000","v2":500})", "77666"},
                  {10030, "getAct30Info", R"({"50":1,"100":2,"500":1})", "57557"}};
    enterGame();
    // The refused table must stay silent; the empty toast list at the end covers all the openings.
    server.on("getAct20AllRewardInfo", kRefusal);
    for (const auto& it : kCases) {
        server.on(it.command, fmt::format(R"([1,{},{{"50":{}}},"Zeit"])", it.record, kGold));
        openEvent(*this, it.said);
        EXPECT_EQ(badges("Img_type", 5), it.badges) << it.record;
    }
    // The table has one row for 10030, yet its opening sends the command twice.
    EXPECT_EQ(server.sent("getAct30Info").size(), 2);
    EXPECT_EQ(text("lbl_msg2"), " Gold*5");
    EXPECT_EQ(text("Label_55"), "Zeit");
    EXPECT_EQ(toasts(), Texts{});
}

TEST_F(EventLadders, TheDailyBonusSpeaksEnglishAndAsksAgainAfterAClaim) {
    enterGame();
    server.on("getAct12AllRewardInfo", "[1,[[" + kGold + "]]]");
    server.on("getAct12UgInfo", R"([1,{"act12num":240,"act12step":80},"Zeit"])");
    server.on("getAct12UgReward", "[1,0," + pieceGrant(R"({"lv":4})") + "]");
    openEvent(*this, 10012);
    tap("btn_buy");
    // The reward table is fetched once; after the claim only the player's own state is requested
    // again.
    EXPECT_EQ(server.sentNames(),
              (Texts{"getAct12AllRewardInfo", "getAct12UgInfo", "getAct12UgReward", "getAct12UgInfo"}));
    EXPECT_EQ((Texts{text("lbl_new"), text("lbl_msg1"), text("lbl_type1"), text("lbl_type2"), text("lbl_type3")}),
              (Texts{"240 Gems", " Gold*5", "Claimed", "Unclaimed", "Incomplete"}));
    // Level 4 is displayed as 0.
    EXPECT_EQ(toasts(), Texts{"You got: Lv.0 GrünWaffe"});
}

TEST_F(EventLadders, BigSpendingKeepsItsTotalWhenAClaimBringsNone) {
    enterGame();
    server.on("getAct43Info", R"([1,{"v10":500}])");
    // This reply has no v10, so the total of 500 from the first reply has to survive the merge.
    // With v1 set, the first tier turns claimed and the second stays claimable.
    server.on("getAct43Reward", R"([1,{"v1":1},)" + kGold + "]");
    openEvent(*this, 10043);
    tap("btn_get");
    EXPECT_EQ(badges("img_state", 7), "7655555");
    EXPECT_EQ(text("lbl_total"), "Edelsteine ausgegeben: 500 Edelsteine");
    EXPECT_EQ(text("lbl_time"), "bis Sonntag");
    EXPECT_EQ(toasts(), Texts{kGoldToast});
}

TEST_F(EventLadders, RowsFromTheServerSortAsNumbersAndAreClaimedByThreshold) {
    enterGame();
    // As text the keys would sort 1000, 200, 30; the rows must come out as 30, 200, 1000. The 30
    // row has no items, so its text is empty.
    server.on("getAct50Info", R"([1,{"v1":200,"v2":1},
        {"1000":[{"itemid":2,"count":9}],"200":[{"itemid":2,"count":1},{"itemid":10,"count":2}],"30":[]}])");
    server.on("getAct50Reward", R"([1,{"v1":1000,"v2":1,"v3":1},)" + kGold + "]");
    openEvent(*this, 10050);
    EXPECT_EQ(column("list_item", "lbl_state"), (Texts{"Beansprucht", "", "Unvollständ."}));
    EXPECT_EQ(column("list_item", "lbl_item"), (Texts{"", "Edelsteine*1 Staub*2 ", "Edelsteine*9 "}));
    // With two items in the row, the picture is that of the last one, 10, and not of item 2.
    EXPECT_EQ(image("list_item/#2/img_item"), "res/item/10.png");
    tap("list_item/#2/btn_get");
    // The claim names the threshold 200 and not the row number 2.
    EXPECT_EQ(server.sent("getAct50Reward"), Texts{"[200]"});
    // The third row's text disappears because the new total of 1000 makes it claimable, and a
    // claimable row shows no state text.
    EXPECT_EQ(column("list_item", "lbl_state"), (Texts{"Beansprucht", "Beansprucht", ""}));
    EXPECT_EQ(text("lbl_total"), "Aufgeladen1000Edelst.");
}

TEST_F(EventLadders, RedPacketsTestTheirRowsAndConfirmOnlyTheFirstPurchase) {
    // 316 gems pay for exactly two purchases at 158, so the third must fail on the balance.
    setUinfo(R"({"ug":316})");
    enterGame();
    server.on("getAct41Info", R"([1,{"v1":1,"v3":1,"v10":1888}])");
    server.on("getAct41Reward2", "[1,0," + kGold + "]");
    server.on("getAct41Reward1", R"([1,{"v10":2046},[]])");
    openEvent(*this, 10041);
    for (const int row : {1, 2, 3}) tap(fmt::format("list_item/#{}/btn_reward", row));
    // Of the three taps only the middle one reaches the server; the claimed and the unreached row
    // are answered locally with a toast.
    EXPECT_EQ(server.sent("getAct41Reward2"), Texts{"[2]"});
    EXPECT_EQ(toasts(), (Texts{"Beansprucht", kGoldToast, "Unvollst."}));

    tap("btn_buy");
    EXPECT_EQ(alert(), "Kauf bestätigen: Kostet 158 Edelsteine, wirklich fortfahren?");
    tap("btn_yes");
    // The first confirmation covers later purchases, so these two taps need no btn_yes.
    tap("btn_buy");
    tap("btn_buy");
    EXPECT_EQ(toasts(), (Texts{"Edelsteine - 158 ", "Edelsteine - 158 ", "Mehr Edelsteine benötigt."}));
    // The total comes from the reply, 1888 + 158 = 2046. The second purchase gets the same reply,
    // and the client adds nothing of its own.
    EXPECT_EQ(text("lbl_total"), "Edelsteine ausgegeben: 2046 Edelsteine");
}

TEST_F(EventLadders, TheLevelRaceStopsAfterOneRefusedPassAndPacksSets) {
    enterGame();
    server.on("getAllAct27RewardInfo", R"([1,[{"lv":10,"remain":5,"amount":99999},
        {"lv":20,"remain":0,"amount":3,"item":[{"itemid":1,"count":5},{"itemid":6,"count":{"eid":3005,"pcount":2,"is_suit":1}},
            {"itemid":6,"count":{"eid":5005,"pcount":3,"is_suit":1}},{"itemid":6,"count":{"eid":14007,"advp":1}}]},
        {"lv":30,"remain":1,"amount":-1},{"lv":40,"remain":0,"amount":-1},{"lv":50,"remain":1,"amount":-1}]])");
    server.on("getMyAct27Info", "[1,30,0,1,3]");
    server.on("getMyAct27Reward", kRefusal);
    openEvent(*this, 10027);
    // Opening tries one claim by itself. After the refusal it reloads both states but does not
    // claim again, which would otherwise loop for as long as the server refuses. The refusal
    // raises no toast.
    EXPECT_EQ(server.sentNames(), (Texts{"getAllAct27RewardInfo", "getMyAct27Info", "getMyAct27Reward",
                                         "getAllAct27RewardInfo", "getMyAct27Info"}));
    EXPECT_EQ(toasts(), Texts{});
    EXPECT_EQ(column("list_reward", "lbl_noreward"),
              (Texts{"", "Nicht abgeholt", "Alles wurde angefordert", "Unvollständ.", "Beansprucht"}));
    // An amount of 3 is shown as a remainder, 0 of 3, whereas the row with 99999 shows no count.
    EXPECT_EQ(text("list_reward/#1/lbl_day"), "Erreiche Lv. 20, (0/3 übrig),  um: zu beanspruchen");
    EXPECT_EQ(text("list_reward/#5/lbl_day"), "Erhältlich auf Lv. 10: ");
    // The two set entries, with 2 and 3 pieces, merge into one line placed ahead of the other
    // goods, so four items give three lines.
    EXPECT_EQ(texts("list_reward/#1/list_item"), (Texts{"Lv.20 Blau Menge", "Gold*5", "Lv.30 Artefakt Ring"}));
    EXPECT_EQ(image("list_reward/#1/img_item"), "res/item/gift3.png");

    // Replaced before the tap, so that the reload after the claim returns an empty table and
    // clears the list.
    server.on("getAllAct27RewardInfo", "[1,{}]");
    server.on("getMyAct27Reward", "[1," + pieceGrant(R"({"advp":1})") + "]");
    tap(kNextStep);
    EXPECT_EQ(toasts(), (Texts{"Beansprucht!", "Du erhälst: Lv.10 Grün Waffe"}));
    EXPECT_EQ(rows("list_reward"), 0);
}

TEST_F(EventLadders, TheHerosRiseCountsFromLevelsAndKeepsItsTable) {
    setUinfo(R"({"ulv":34})");
    enterGame();
    server.on("getAllAct10RewardInfo", R"([1,[{"lv":10},{"lv":15},{"lv":20},{"lv":25},{"lv":30},{"lv":35}]])");
    server.on("getMyAct10Info", "[1,30,20]");
    server.on("getMyAct10Reward", kRefusal);
    openEvent(*this, 10010);
    // Claims reach up to level 20, so 25 is claimable and comes first. Level 30 is reached at 34
    // but waits behind 25, 35 is still out of reach, and the claimed rows 10, 15 and 20 go last.
    EXPECT_EQ(column("list_reward", "lbl_noreward"),
              (Texts{"", "Nicht abgeholt", "Unvollständ.", "Beansprucht", "Beansprucht", "Beansprucht"}));
    server.on("getMyAct10Info", "[1,30,35]");
    openEvent(*this, 10010);
    // The reward table is kept from the first opening, so only the player's state is requested.
    // With all levels claimed, no claim is sent either.
    EXPECT_EQ(server.sentNames(), Texts{"getMyAct10Info"});
    EXPECT_EQ(column("list_reward", "lbl_noreward"), Texts(6, "Beansprucht"));
}

TEST_F(EventLadders, ClaimedDaysLeaveTheGermanListAndStayInTheEnglishOne) {
    enterGame();
    for (const char* info : {"getStartChargeActInfo", "getAct47Info"}) server.on(info, "[1,59,3,0,[[],[],[],[]]]");
    for (const char* claim : {"getStartChargeActReward", "getAct47Reward"})
        server.on(claim, "[1," + kGold + ",[1,0,3,1]]");
    openEvent(*this, 10004);
    tap(kNextStep);
    // Three of four rows remain, as the claimed day is removed and day 2 moves to the top. The
    // English event keeps all four.
    EXPECT_EQ(column("list_reward", "lbl_noreward"), (Texts{"", "Fertig", "Unvollständ."}));
    EXPECT_EQ(text("list_reward/#1/lbl_day"), "Gebühr für 2 Tage-Anspruch: ");
    EXPECT_EQ(server.sent("getStartChargeActInfo"), Texts{"[1]"});
    // Days are claimed by an index from 0, so the first day is sent as 0.
    EXPECT_EQ(server.sent("getStartChargeActReward"), Texts{"[0]"});
    openEvent(*this, 10004);
    // The argument was 1 on the first opening and is 0 now that the table is held.
    EXPECT_EQ(server.sent("getStartChargeActInfo"), Texts{"[0]"});

    openEvent(*this, 10047);
    tap(kNextStep);
    EXPECT_EQ(column("list_reward", "lbl_noreward"), (Texts{"Claimed", "", "Completed", "Uncompleted"}));
    EXPECT_EQ(toasts(), (Texts{"Beansprucht!", kGoldToast, "Claimed", "GotGold*5"}));
}

TEST_F(EventLadders, ALogoutForgetsTotalsAndTablesButNotAConfirmation) {
    enterGame();
    server.on("getAct43Info", R"([1,{"v10":500}])");
    server.on("getStartChargeActInfo", "[1,59,3,0,[[]]]");
    server.on("getAct41Info", "[1,{}]");
    // The purchase is refused, yet the confirmation given for it still counts after the logout.
    server.on("getAct41Reward1", kRefusal);
    for (const Int said : {10043, 10004, 10041}) openEvent(*this, said);
    tap("btn_buy");
    tap("btn_yes");
    back();
    tap("btn_yes");

    enterGame();
    // An empty record would leave a remembered total of 500 standing, so the 0 shows that the
    // logout cleared it.
    server.on("getAct43Info", "[1,{}]");
    openEvent(*this, 10043);
    EXPECT_EQ(text("lbl_total"), "Edelsteine ausgegeben: 0 Edelsteine");
    openEvent(*this, 10004);
    EXPECT_EQ(server.sent("getStartChargeActInfo"), Texts{"[1]"});
    openEvent(*this, 10041);
    // No btn_yes follows: the request goes out on this tap alone, since the earlier confirmation
    // is still in force.
    tap("btn_buy");
    EXPECT_EQ(server.sent("getAct41Reward1").size(), 1);
}

TEST_F(EventLadders, RebatesAreClaimedByRowAndAnOddFlagLeavesItsRow) {
    enterGame();
    server.on("getAct48Info", R"([1,{"v1":3000,"v2":1}])");
    // Flag v3 belongs to row 2 and marks it claimed. Row 3 gets the unknown value 7 in v4 and
    // keeps its claim button.
    server.on("getAct48Reward", R"([1,{"v1":3000,"v2":1,"v3":1,"v4":7},)" + kGold + "]");
    openEvent(*this, 10048);
    tap("btn_get2");
    EXPECT_EQ(server.sent("getAct48Reward"), Texts{"[2]"});
    EXPECT_EQ((Texts{text("lbl_total"), text("lbl_reward2"), text("lbl_state2"), text("lbl_state4")}),
              (Texts{"Gekauft: 3000Edelst.", "200Edelst.", "Beansprucht", "Unvollständ."}));
    EXPECT_TRUE(shown("btn_get3"));
    EXPECT_EQ(toasts(), Texts{kGoldToast});
}

TEST_F(EventLadders, TheFundIsBoughtOnceAndClaimsNothingTwice) {
    setUinfo(R"({"ulv":27,"ug":999})");
    enterGame();
    const std::string table = R"({"15":1,"20":2,"25":3,"30":4})";
    server.on("getAct24Info", "[0," + table + "]");
    server.on("getAct24Buy", "[1]");
    server.on("getAct24Reward", "[1,[]]");
    openEvent(*this, 10024);
    tap("list_item/#4/btn_getgift");
    // Registered before the purchase, so that the reload afterwards reports the fund as bought;
    // until then a row tap only asks the player to buy it.
    server.on("getAct24Info", "[1," + table + R"(,{"ts":0}])");
    tap("btn_buy");
    tap("btn_yes");
    // The whole 999 gems go to the fund.
    EXPECT_EQ(user().ug, 0);

    tap("list_item/#2/btn_getgift");
    EXPECT_EQ(column("list_item", "lbl_got"), (Texts{"", "Beansprucht", "", "Höherer Level erforderlich!"}));
    server.on("getAct24Info", kRefusal);
    tap("btn_allget");
    tap("btn_allget");
    tap("btn_buy");
    // Level 27 reaches 15, 20 and 25 but not 30. The row tap has already claimed 20, so the
    // collective claim leaves it out, and the second tap on btn_allget sends nothing more.
    EXPECT_EQ(server.sent("getAct24Reward"), (Texts{"[20]", "[0]", "[15]", "[25]"}));
    EXPECT_EQ(toasts(), (Texts{"Bitte kaufe erst Wachstumsfonds.", "Nein", "Du hast alle erhältlichen Fonds erhalten.",
                               "Du hast die Wachstumsfonds gekauft."}));
}

TEST_F(EventLadders, TheWorldLevelSellsWholeHoursOnly) {
    setUinfo(R"({"ulv":60,"ucoin":45000,"ug":14})");
    enterGame();
    // A world level of 75 is 15 above the player's 60 and still hides the panel; the test
    // continues with 76.
    server.on("getAct31Info", R"([1,{"mlv":75,"ts":7300}])");
    openEvent(*this, 10031);
    EXPECT_FALSE(shown("pnl_see"));

    server.on("getAct31Info", R"([1,{"mlv":76,"ts":7300,"getexp":10,"winexp":0}])");
    server.on("getAct31Reward", R"([1,{"mlv":76,"ts":3599,"getexp":2,"winexp":3},
        [{"itemid":5,"count":40},{"itemid":1,"count":40000}]])");
    openEvent(*this, 10031);
    // 7300 seconds hold two whole hours, and the remaining 100 count for nothing: 2 * 10 gives 20
    // experience, and the price is 30 gems. With winexp at 0 the share reads 0%.
    EXPECT_EQ((Texts{text("lb_exp"), text("lb_3"), text("lbm_ug")}), (Texts{"Exp verfügbar: 20", "0%", "30"}));
    tap("btn_gold");
    tap("btn_yes");
    tap("btn_coin");
    EXPECT_EQ(alert(), "Beanspruchen: Bist Du sicher, dass Du 40000 Gold ausgeben willst um 2X Exp zu kaufen?");
    tap("btn_yes");
    // The coins in the reply are the price: 45000 - 40000 = 5000. Only the experience is toasted
    // as a gain.
    EXPECT_EQ(user().ucoin, 5000);
    EXPECT_EQ(toasts(), (Texts{"Mehr Edelsteine erforderlich!", "Du erhälst: Erfahrung*40"}));
    // 2 of 3 is 66.7 percent, cut down to 66.
    EXPECT_EQ(text("lb_3"), "66%");

    wait(1.1);
    EXPECT_EQ(text("lb_time"), "Anspruch der letzten Belohnung: 01:00:00 (24 Stunden max)");
    wait(1);
    EXPECT_EQ(text("lb_time"), "Extra Belohnungen sind verfügbar!");
    tap("btn_free");
    // The clock has passed an hour, but the claim goes by the 3599 seconds of the last reply,
    // which hold no whole hour, so no request is sent.
    EXPECT_EQ(toasts(), Texts{"Keine Belohnung."});
    EXPECT_EQ(server.sent("getAct31Reward"), Texts{"[1]"});
}

TEST_F(EventLadders, SupremePacksBlankSpareSlotsAndEndInASummary) {
    enterGame();
    server.on("getAct14Info", R"([1,{"isget":0,"step":1000},"Zeit"])");
    openEvent(*this, 10014);
    EXPECT_EQ(texts("pnl_th3"), (Texts{"Gold", "2000000"}));
    EXPECT_FALSE(shown("btn_gift"));

    server.on("getAct14Info", R"([1,{"isget":0,"step":300,"charge":480,"reward":[)" + kGold + R"(,500]},"Zeit"])");
    openEvent(*this, 10014);
    EXPECT_EQ(text("lbl_num"), "Angefordert: 3");
    // The missing amount is the next step less the current one, 500 - 300 = 200; the charge of 480
    // does not enter into it.
    EXPECT_EQ(text("pnl_cost2"), ", dann klicke200Edelsteine zur Freischaltung");
    // The reply brings a single prize, so the second slot has to be blanked.
    EXPECT_FALSE(shown("lbl_th2"));
}

TEST_F(EventLadders, ARefusalLeavesTheSpendingGaugeAsItWas) {
    enterGame();
    // A leading 2 is accepted like a success. With 1200 spent and 500 claimed, the second tier is
    // done, the third is claimable and the fourth is not reached.
    server.on("getCostUgActInfo", R"([2,{"grownum":1200,"growstep":500}])");
    openEvent(*this, 10007);
    server.on("getCostUgActInfo", kRefusal);
    openEvent(*this, 10007);
    EXPECT_EQ(widget("Image_pbr").size().height, 175);
    EXPECT_TRUE(shown("Button_no_2") && shown("Button_yes_3"));
    EXPECT_FALSE(shown("Button_yes_2") || shown("Button_yes_4"));

    server.on("getCostUgActReward", R"([1,{"growstep":1000},)" + kGold + "]");
    tap("btn_ok");
    EXPECT_TRUE(shown("Button_no_3"));
    // The first refusal comes from reopening, the second from the reload after the claim. That
    // reload must not undo the growstep of 1000 the claim has just brought.
    EXPECT_EQ(toasts(), (Texts{"Nein", kGoldToast, "Nein"}));
}

}  // namespace
}  // namespace game
