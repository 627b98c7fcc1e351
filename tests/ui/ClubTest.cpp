/*
 * Tests the club screens against scripted answers, from joining to the war, after a first test of
 * price and absence rules that needs no client. Most tests begin with visit, which scripts a
 * leader's membership and a club, enters the game and opens the club screen. Many actions are
 * followed by a reload, so a test puts the state after the action in place with scriptClub before
 * it taps. ClubState holds the membership that the screens consult. toasts() empties on reading,
 * whereas sent commands pile up until forgetSent.
 */
#include <gmock/gmock.h>

#include "Model/ClubRules.h"
#include "Model/ClubState.h"
#include "UI/Club/ClubFetch.h"
#include "tests/support/GameTest.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Uid 10500 is the player. state gives the rank, 1000 for the leader, 100 for the vice leader and
// 1 for a member, and tsleave the seconds of absence. The order here matches neither the member
// list, sorted by rank, nor the line-up, sorted by power.
constexpr const char* kMembers = R"([1,[
    {"uid":10001,"uname":"Anna","ulv":30,"ujob":2,"zhanli":900,"state":1,"pos":1,"tsleave":600,"tempscore":100},
    {"uid":10500,"uname":"Held","ulv":50,"ujob":1,"zhanli":500,"state":1000,"pos":0,"tempscore":500},
    {"uid":10002,"uname":"Bodo","ulv":40,"ujob":3,"zhanli":700,"state":100,"pos":2,"tsleave":864000}]])";

class ClubTest : public GameTest {
protected:
    /// The fields are added to those of a leader's membership and of the club "Falken".
    void scriptClub(const std::string& membership = "{}", const std::string& club = "{}") {
        // Fields given by a test replace those of the base record and the rest stay, so
        // {"state":100} alone turns the leader into a vice leader.
        const auto merged = [](const char* base, const std::string& fields) {
            Value record = Value::parse(base);
            for (const auto& [key, value] : Value::parse(fields).members()) record.set(key, value);
            return record.dump();
        };
        records = "[1," + merged(R"({"cid":7,"state":1000,"score":900,"totalscore":1200})", membership) + "," +
                  merged(R"({"cid":7,"cname":"Falken","clv":2,"count":3,"maxcount":20,"exp":2500,"bosslv":16})", club) +
                  "]";
        server.on("getMyClub", records);
    }

    void visit(const std::string& membership = "{}", const std::string& club = "{}") {
        scriptClub(membership, club);
        server.on("getClubMember", kMembers);
        server.on("clubinfo", "[1]");
        enterGame();
        tap("btn_union");
        server.forgetSent();
    }

    // Brings changed records into the running client without entering the game a second time.
    // settle lets the answer arrive before the list of sent commands is cleared.
    void reload(const std::string& membership, const std::string& club = "{}") {
        scriptClub(membership, club);
        get<ClubFetch>().getClubInfo();
        settle();
        server.forgetSent();
    }

    void showWar(const std::string& reply) {
        if (isOpen("ClubView")) tap("btn_close2");
        server.on("getCvcInfo", reply);
        tap("btn_cvc2");
    }

    std::string records;
};

TEST(ClubRules, PricesAndAbsences) {
    EXPECT_THAT((std::array{clubBossPrice(0), clubBossPrice(1), clubBossPrice(4)}), ElementsAre(100, 200, 1100));
    EXPECT_THAT((std::array{clubBossReward(15), clubBossReward(16), clubBossReward(100)}), ElementsAre(400, 500, 4400));
    EXPECT_THAT((std::array{clubShopLevelCost(1), clubShopLevelCost(3), clubShopLevelCost(10)}),
                ElementsAre(900, 3500, 25200));
    EXPECT_THAT((std::array{clubGoodPrice(500, 3, 0), clubGoodPrice(500, 5, 10)}), ElementsAre(1100, 1000));
    // The pairs sit on both sides of each change of unit: less than 600 seconds counts as online,
    // then come whole minutes, hours and days, rounded down. 863999 seconds are still 9 days, and
    // 9000000, some 104 days, stop at 10.
    const std::pair<Int, const char*> absences[] = {{599, "Online"},    {600, "vor 10M"},    {3599, "vor 59M"},
                                                    {3600, "vor 1H"},   {86399, "vor 23H"},  {86400, "vor 1D"},
                                                    {863999, "vor 9D"}, {9000000, "vor 10D"}};
    for (const auto& [seconds, text] : absences) EXPECT_EQ(lastSeen(seconds).text, text);
}

TEST_F(ClubTest, APlayerWithoutAClubSearchesAndJoins) {
    // Power 5000 meets the first club's demand of exactly 5000 but falls one short of the second's
    // 5001, which therefore has no join button. Level 17 is likewise one short of founding a club.
    setUinfo(R"({"ulv":17,"zhanli":5000})");
    server.on("getMyClub", R"([2,[{"cid":7,"cname":"Falken","clv":2,"count":3,"maxcount":20,"zhanli":5000,"gid":1002},
                                  {"cid":8,"cname":"Titan","zhanli":5001}],0,0])");
    enterGame();
    tap("btn_union");
    EXPECT_THAT(texts("item_list/#1"), ElementsAre("Falken", "Lv.2", "3/20", "Power >5000", "Beitreten"));
    EXPECT_EQ(image("item_list/#1/img_grp"), "res/ui/images/img_289.png");
    EXPECT_FALSE(shown("item_list/#2/pnl_join") || shown("item_list/#2/img_grp"));
    tap("btn_create");
    EXPECT_THAT(toasts(), ElementsAre("Freischaltung ab Lv.18"));

    server.on("findClub", "[1,{}]");
    tap("btn_search");
    tap("btn_search");
    type("edit_box", "99");
    tap("btn_search");
    EXPECT_THAT(server.sent("findClub"), ElementsAre(R"(["99"])"));
    EXPECT_THAT(toasts(), ElementsAre("Gib Gilden ID ein", "Keine gültige Gilde gefunden",
                                      "Bitte steigere Deine Power oder schaue später nach"));

    // The order matters: the refresh still needs the list of clubs to bring back a row to join.
    // Only afterwards does the script change to a membership, which joinClub returns as well.
    tap("btn_refresh");
    scriptClub();
    server.on("joinClub", records);
    tap("item_list/#1/btn_join");
    EXPECT_EQ(alert(), "Beitreten: TeilnehmenFalkenBist Du sicher, Du willst beitreten Falken?");
    tap("btn_yes");
    EXPECT_THAT(server.sent("joinClub"), ElementsAre("[7]"));
    EXPECT_THAT(toasts(), ElementsAre("Erfolgreich beigetreten"));
    EXPECT_EQ(screen(), "clubMember");
    EXPECT_EQ(text("lbl_score"), "Erf: 2500 10000");
}

TEST_F(ClubTest, ARefusedNameStaysInItsDialog) {
    server.on("getMyClub", R"([2,[{"cid":8}],0,0])");
    server.on("createClub", R"([0,"Vergeben"])");
    enterGame();
    tap("btn_union");
    tap("btn_create");
    // The name is cut to six characters. Löwenh is seven bytes, as ö takes two, so the cut falls
    // between letters and not inside one.
    type("edit_box", "Löwenherz");
    tap("btn_create");
    EXPECT_THAT(server.sent("createClub"), ElementsAre(R"(["Löwenh"])"));
    EXPECT_THAT(toasts(), ElementsAre("Vergeben"));
    EXPECT_TRUE(isOpen("ClubSet"));
}

TEST_F(ClubTest, SigningInPaysAfterTheReload) {
    visit(R"({"signleft":-1})");
    EXPECT_TRUE(shown("img_unsign"));
    // signleft -1 marked the day as unsigned; these records lack it, so the reload hides the mark.
    // The answer below holds 20 contribution, 50 club experience and 3000 gold.
    scriptClub();
    server.on("checkinClub", "[1,20,50,3000]");
    tap("btn_sign");
    wait(0.6);
    EXPECT_THAT(server.sent("checkinClub"), ElementsAre("[7]"));
    EXPECT_THAT(toasts(), ElementsAre("Signed In!", "Du hast erhalten: Gilden Contrib*20",
                                      "Du hast erhalten: Gold*3000", " ", "Gilde bekam: Erfahrung*50"));
    EXPECT_EQ(user().ucoin, 1'003'000);
    EXPECT_FALSE(shown("img_unsign"));

    // The sign-in itself succeeds again, but the reload now reports no club. The reward waits for
    // that reload, so the gold stays as it was and the club list opens.
    server.on("getMyClub", R"([2,[{"cid":8,"cname":"Titan"}],0])");
    tap("btn_sign");
    EXPECT_EQ(screen(), "clubUI");
    EXPECT_EQ(user().ucoin, 1'003'000);
    EXPECT_FALSE(get<ClubState>().isMember());
}

TEST_F(ClubTest, TheMonsterIsOpenedJoinedAndCountedDown) {
    visit("{}", R"({"buyboss":2})");
    server.on("openBoss", R"([1,{"cid":7,"bosshp":1000,"bosstemphp":1000,"bossleft":300}])");
    tap("btn_openboss");
    EXPECT_THAT(alert(), HasSubstr("diesmal Brauchen400Edelst., wirklich fortfahren? (Freie Chancen übrig: 0)"));
    tap("btn_yes");
    EXPECT_THAT(server.sentNames(), ElementsAre("openBoss", "getUinfo"));

    server.on("joinBoss", R"([1,{"cid":7,"bossts":5,"tempscore":400}])");
    scriptClub(R"({"bossts":5,"buff":9})", R"({"bosshp":1000,"bosstemphp":600,"bossleft":293})");
    tap("btn_joinboss");
    EXPECT_EQ(text("bar_bosshp"), "-400");
    // The answer gives the new buff, 10, shown as 200%, and the price of 20 gems: 5000 - 20 =
    // 4980. With 10 reached, the next tap is refused.
    server.on("encourageAtk", "[1,10,20]");
    tap("btn_addatk");
    tap("btn_yes");
    EXPECT_EQ(user().ug, 4980);
    EXPECT_THAT(text("pnl_addatk"), HasSubstr("Attacke +200%"));
    tap("btn_addatk");
    EXPECT_THAT(toasts(), ElementsAre("Keine weiteren Chancen"));

    tap("btn_view");
    EXPECT_THAT(texts("item_list/#1"), ElementsAre("1", "Lv.50", "Held", "500", "50%"));
    EXPECT_THAT(texts("item_list/#8"), ElementsAre("8"));
    EXPECT_EQ(text("lbl_myrank"), "Mein Rang: 1");
    tap("btn_close2");

    server.forgetSent();
    scriptClub(R"({"bossts":5})", R"({"bosshp":1000,"bosstemphp":600,"bossleft":2})");
    wait(2);
    EXPECT_THAT(server.sent("getMyClub"), IsEmpty());
    wait(1);
    EXPECT_EQ(server.sent("getMyClub").size(), 1u);
    scriptClub();
    wait(10);
    EXPECT_EQ(server.sent("getMyClub").size(), 2u);
    EXPECT_TRUE(shown("pnl_openboss"));
}

TEST_F(ClubTest, TheLeaderManagesMembersAndTheLineUp) {
    visit();
    tap("btn_member");
    EXPECT_EQ(rows("item_list"), 8);
    EXPECT_THAT(texts("item_list/#2"), ElementsAre("Bodo", "Lv. 40", "700", "Vizepräsident", "vor 10D"));
    const std::array<std::string, 4> actions[] = {{"#3", "btn_out", "delMember", "Gildenmitglied gekickt!"},
                                                  {"#3", "btn_up", "upMember", "Vizemeister ernannt!"},
                                                  {"#2", "btn_down", "downMember", "Vizemeister entlassen!"},
                                                  {"#2", "btn_give", "changeClub", "Anführerschaft übertragen"}};
    // getClubMember keeps giving the same list, so Anna stays in row 3 and Bodo in row 2 whatever
    // was done to them. Some actions ask first, hence the conditional yes. Afterwards just the
    // detail dialog has closed and the list is still open.
    for (const auto& [row, button, command, toast] : actions) {
        server.on(command, "[1]");
        tap("item_list/" + row);
        tap(button);
        if (!alert().empty()) tap("btn_yes");
        EXPECT_THAT(server.sent(command), ElementsAre(row == "#3" ? "[10001,7]" : "[10002,7]"));
        EXPECT_THAT(toasts(), ElementsAre(toast));
        EXPECT_THAT(dialogs(), ElementsAre("ClubMemberView"));
    }

    // Closing the detail fetches the list again; when refused, the dialog keeps the members it
    // has. The line-up below works from those too, because this refusal stays scripted.
    server.on("getClubMember", R"([0,"Später"])");
    tap("item_list/#1");
    tap("btn_close2");
    EXPECT_THAT(toasts(), ElementsAre("Später"));
    EXPECT_THAT(dialogs(), ElementsAre("ClubMemberView"));

    server.on("setMemberPos", "[1]");
    tap("btn_setpos");
    EXPECT_EQ(text("item_list/#3/lbl_name"), "Held");
    // Power orders the line-up 900, 700, 500, so row 1 is Anna, unlike in the member list. Her
    // position changes from 1 to 2, the back row.
    tap("item_list/#1/btn_pos1");
    EXPECT_THAT(server.sent("setMemberPos"), ElementsAre("[10001,7,2]"));
    EXPECT_THAT(toasts(), ElementsAre("Du hast  Anna an die hintere Reihe gesetzt."));
    EXPECT_THAT(texts("item_list/#1"), ElementsAre("Anna", "Lv. 30", "900", "Jäger", "Hinten"));
}

TEST_F(ClubTest, AViceLeaderIsRefusedWhatOnlyTheLeaderMay) {
    visit(R"({"state":100})");
    // The buttons are there for a vice leader, but the client refuses by itself, with a toast and
    // no command. Opening dialogs may send commands of its own, so the record is cleared before
    // the tap.
    const auto expectRefusal = [this](const std::string& button, const std::string& toast) {
        server.forgetSent();
        tap(button);
        EXPECT_THAT(toasts(), ElementsAre(toast)) << button;
        EXPECT_THAT(server.sentNames(), IsEmpty()) << button;
    };
    expectRefusal("btn_mail", "Nur Gildenanführer");
    tap("btn_clubBuild");
    expectRefusal("collegeUpdate", "Nur Meister");
    tap("btn_close");
    tap("btn_member");
    tap("item_list/#2");
    tap("btn_close2");
    tap("item_list/#3");
    expectRefusal("btn_up", "Nur Gildeanführer");
    tap("btn_close");
    tap("btn_setpos");
    expectRefusal("item_list/#1/btn_pos1", "Nur Gildeanführer");
    tap("btn_manage");
    expectRefusal("btn_setnote", "Nur Gildeanführer");
    expectRefusal("btn_setzhanli", "Nur Gildeanführer");
}

TEST_F(ClubTest, TheNoticeIsLimitedInBytes) {
    visit();
    tap("btn_member");
    tap("btn_manage");
    tap("btn_setnote");
    // A euro sign takes 3 bytes in UTF-8 and the dragon 4. 39 euros and the dragon make 121 bytes
    // and are refused; 40 euros make 120 and pass, although both texts have 40 characters.
    std::string euros;
    for (int count = 0; count < 39; ++count) euros += "€";
    type("TextField_29", euros + "🐉");
    tap("btn_setnote");
    EXPECT_THAT(toasts(), ElementsAre("Du hast zu viele Buchstaben eingegeben."));
    server.on("setClubNote", "[1]");
    scriptClub("{}", R"({"note":"Neu"})");
    type("TextField_29", euros + "€");
    tap("btn_setnote");
    EXPECT_THAT(server.sent("setClubNote"), ElementsAre("[\"" + euros + "€\",7]"));
    EXPECT_THAT(toasts(), ElementsAre("Verändert"));
    tap("btn_close");
    EXPECT_EQ(text("lbl_note"), "Ankündigung: Neu");
}

TEST_F(ClubTest, LeavingForgetsTheClubAndItsCountdown) {
    visit("{}", R"({"bosshp":1000,"bosstemphp":600,"bossleft":3})");
    server.on("exitClub", "[1]");
    tap("btn_member");
    tap("btn_leave");
    tap("btn_yes");
    // The monster had 3 seconds left. Waiting 5 shows that leaving also stopped the countdown, as
    // no fetch of the club follows.
    wait(5);
    EXPECT_THAT(server.sent("exitClub"), ElementsAre("[5000,7]"));
    EXPECT_THAT(server.sent("getMyClub"), IsEmpty());
    EXPECT_EQ(screen(), "mainUI");
    EXPECT_FALSE(get<ClubState>().isMember());
}

TEST_F(ClubTest, DialogsThatOutliveTheMembershipSendNothingAndClose) {
    const Texts visits[] = {
        {"btn_shop", "pnl_buy_1/btn_buy", "btn_close"},
        {"btn_clubBuild", "shopUpdate", "btn_clubDonateRank", "clubDonate", "btn_select_1", "btn_close", "btn_close"},
        {"btn_skillCollege", "list_skill/#1/btn_up", "btn_up", "btn_close"},
        {"btn_member", "item_list/#3", "btn_close", "btn_leave", "btn_manage", "btn_setnote", "btn_close",
         "btn_close"}};
    visit();
    for (const Texts& taps : visits) {
        // The previous round cleared the membership, so it has to be restored before a dialog can
        // open. What the opening sends is forgotten, which leaves the later taps alone to be
        // judged.
        reload("{}");
        tap(taps.front());
        get<ClubState>().clearMembership();
        server.forgetSent();
        for (std::size_t step = 1; step < taps.size(); ++step) tap(taps[step]);
        EXPECT_THAT(server.sentNames(), IsEmpty()) << taps.front();
        EXPECT_THAT(dialogs(), IsEmpty()) << taps.front();
    }
}

TEST_F(ClubTest, BuildingsAreRaisedAndDonationsRanked) {
    // The school stands one below its top level of 20 and the shop at its own top of 10, so only
    // the school shows a price. The upgrade costs 25200, which leaves 30000 - 25200 = 4800 for the
    // reload.
    visit("{}", R"({"schoollv":19,"shoplv":10,"cmoney":30000})");
    tap("btn_clubBuild");
    EXPECT_THAT(text("collegeText"), HasSubstr("Kapital aufwerten: 25200\nGilde benötigt: Lv.10"));
    EXPECT_EQ(text("shopText"), "");
    server.on("schoolclub", R"([1,"Gebaut"])");
    scriptClub("{}", R"({"schoollv":20,"shoplv":10,"cmoney":4800})");
    for (const char* button : {"collegeUpdate", "collegeUpdate", "shopUpdate"}) tap(button);
    EXPECT_THAT(toasts(), ElementsAre("Gebaut", "Maximales Akademisches Level", "Bereits maximales Level"));
    EXPECT_EQ(text("lbl_donate"), "Gildenkapital: 4800");

    server.on("donateRank", R"([0,"Nein"])");
    tap("btn_clubDonateRank");
    EXPECT_THAT(toasts(), ElementsAre("Nein"));
    // A successful ranking is a bare array of records without a leading 1, so the client has to
    // tell it from the refusal above by its content. The player's own donation, 70, belongs to uid
    // 10500.
    server.on("donateRank",
              R"([{"uid":1,"uname":"Anna"},{"uid":10500,"uname":"Held","ulv":50,"state":1000,"clbmoney":70}])");
    tap("btn_clubDonateRank");
    EXPECT_THAT(texts("item_list/#2"), ElementsAre("2", "Lv.50 Held", "Meister", "70"));
    EXPECT_EQ(text("lbl_Give"), "Spende: 70");
    tap("btn_close2");

    server.on("donateclub", R"([1,"Danke",{"itemid":8,"count":20}])");
    tap("clubDonate");
    tap("btn_select_2");
    EXPECT_EQ(alert(), "Spende: 40 Edelsteine spenden, bist du sicher?");
    tap("btn_yes");
    EXPECT_THAT(server.sent("donateclub"), ElementsAre("[7,2]"));
    EXPECT_EQ(user().userItems[8], 20);
}

TEST_F(ClubTest, ShopAndSkillsReloadWhateverTheAnswer) {
    visit(R"({"cskill2":202,"cskill3":305})");
    tap("btn_shop");
    server.on("clubexchange", R"([1,"Gekauft",0,0,0,{"itemid":11,"count":1}])");
    scriptClub(R"({"citem2":3,"score":400,"cskill2":202,"cskill3":305})");
    tap("pnl_buy_2/btn_buy");
    EXPECT_THAT(server.sent("clubexchange"), ElementsAre("[11]"));
    EXPECT_EQ(user().userItems[11], 1);
    EXPECT_EQ(text("pnl_buy_2/lbl_price"), "Contrib*1100");
    EXPECT_EQ(text("lbl_dkp"), "400/1200");
    tap("btn_close2");

    tap("btn_skillCollege");
    EXPECT_EQ(text("list_skill/#8/lbl_action"), "Ruhmestaten I (Nächst. Tag Effektiv)");
    tap("list_skill/#3/btn_up");
    EXPECT_THAT(dialogs(), ElementsAre("ClubSkill"));
    tap("list_skill/#2/btn_up");
    EXPECT_EQ(text("lbl_title"), "Erbe der Ahnen III");
    server.on("clubskill", R"([0,"Zu teuer"])");
    // The refusal still causes a reload, and these records hold no skills, so row 2 goes back to
    // offering the first lesson.
    scriptClub();
    tap("btn_up");
    EXPECT_THAT(server.sent("clubskill"), ElementsAre("[2]"));
    EXPECT_THAT(toasts(), ElementsAre("Gekauft", "Zu teuer"));
    EXPECT_EQ(text("list_skill/#2/btn_up"), "Lernen");
}

TEST_F(ClubTest, EachWarStateShowsItsOwnWidgets) {
    // Each entry is a reply, the subtitle and the panel's texts. The first number alone does not
    // settle the screen: after a 6, the second value -3, 3 or 9 leads to Vorrunden, Top 8 or
    // Gildenkrieg-Finale.
    const std::tuple<const char*, const char*, Texts> states[] = {
        {R"([0,"Pause"])", "Gildenkriegsanmeldung", {"Pause"}},
        {"[2,15]", "Gildenkriegsanmeldung", {"Nicht genügend Anmeldungen", "Gilde anmelden"}},
        {"[3,16,0,4,6]",
         "Gildenkriegsanmeldung",
         {"Genug Gilden sind angewendet.", "Deine Gilde ist angemeldet.", "Inspiration", "Schaden + 4%,", "HP+6%",
          "Inspirieren"}},
        {"[6,-3]", "Vorrunden", {"Spiel findet statt...", "Top 16", "Nächste Paarungen"}},
        {"[6,3]", "Top 8", {"Spiel findet statt...", "Top 8", "Ergebnisse", "Halbfinale", "Nächste Paarungen"}},
        {"[7,5,0,4,6]", "Gildenkrieg-Finale", {"Spiel findet statt...", "Finalergebnis", "Ergebnisse"}},
        {"[6,9]",
         "Gildenkrieg-Finale",
         {"Kampf beendet. Bitte warte auf den Nächsten.", "Finalergebnis", "Ergebnisse"}}};
    visit();
    for (const auto& [reply, subtitle, lines] : states) {
        showWar(reply);
        EXPECT_EQ(text("lbl_subtitle"), subtitle) << reply;
        EXPECT_EQ(texts("pnl_join"), lines) << reply;
    }
    EXPECT_THAT(toasts(), ElementsAre("Pause"));

    showWar("[6,2,3]");
    // A count from 3 is over before 5 seconds pass, so the 1 shown here belongs to a second run:
    // 3, 2, 1, then 3, 2, 1.
    wait(5);
    EXPECT_EQ(text("txt_time"), "Countdown: 00:00:01");
    server.on(
        "getNextCvcList",
        R"([1,[{"name":"A","week":1,"gid":2},{"name":"B","week":1,"gid":1},{"name":"Falken","cid":7,"week":2}]])");
    tap("btn_viewnext");
    EXPECT_EQ(text("lbl_subtitle"), "Halbfinal Paarungen");
    EXPECT_THAT(texts("item_list"), ElementsAre("Falken", "B"));
    EXPECT_EQ(color("item_list/#1/lbl_club1"), UICommon::Green);

    showWar("[6,2]");
    // A result of 0 puts armname in front, a 1 leaves cname there. Only the first fight has a
    // logid, so only its row offers a report, and that id is what getCvclog receives.
    server.on("getNowCvcList",
              R"([1,[{"cname":"A","armname":"B","result":0,"logid":9},{"cname":"C","armname":"D","result":1}]])");
    tap("btn_viewnow");
    EXPECT_THAT(texts("item_list"), ElementsAre("B", "A", "Bericht", "C", "D"));
    server.on("getCvclog", R"([1,{"win":1,"log":{}}])");
    tap("item_list/#1/btn_viewlog");
    EXPECT_TRUE(isOpen("GvgResultInfo"));
    EXPECT_THAT(server.sent("getCvclog"), ElementsAre("[9]"));
}

TEST_F(ClubTest, AWarInspirationIsRolledThenKeptOrDropped) {
    visit();
    showWar("[7,2,0,4,6]");
    const auto roll = [this](const char* reply) {
        server.on("addBuffForCvcbattle", reply);
        tap("btn_inspire");
        tap("btn_yes");
    };
    const auto bonus = [this] { return text("lb_damage") + text("lb_hp"); };
    // 4 and 6 are the values in force. A roll of 9 and 0 changes damage alone, in green as it
    // beats 4; the refused save puts 4 back.
    roll("[1,9,0]");
    EXPECT_EQ(std::pair(bonus(), color("lb_damage")), std::pair(std::string("Schaden + 9%,HP+6%"), UICommon::Green));
    server.on("checkBuffForCvcbattle", R"([0,"Zu spät"])");
    tap("btn_save");
    EXPECT_EQ(bonus(), "Schaden + 4%,HP+6%");

    // This roll lowers health from 6 to 2, hence red. Saving takes over 4 and 2 from the answer;
    // quitting the third roll, 1 for damage, leaves them.
    roll("[1,0,2]");
    EXPECT_EQ(color("lb_hp"), UICommon::Red);
    server.on("checkBuffForCvcbattle", "[1,4,2]");
    tap("btn_save");
    roll("[1,1,0]");
    tap("btn_quit");
    EXPECT_EQ(bonus(), "Schaden + 4%,HP+2%");
    // Each of the three rolls cost 100, kept or not: 5000 - 300 = 4700. With 99 left, the fourth
    // is refused before it is sent.
    EXPECT_EQ(user().ug, 4700);

    user().ug = 99;
    roll("[1,9,0]");
    EXPECT_THAT(toasts(), ElementsAre("Zu spät", "Mehr Edelsteine erforderlich!"));
    EXPECT_EQ(server.sent("addBuffForCvcbattle").size(), 3u);
}

}  // namespace
}  // namespace game
