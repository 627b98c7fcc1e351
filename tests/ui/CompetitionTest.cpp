/*
 * Drives the player profile, the leaderboards, the team battle and the fight reports through their
 * widgets, against canned server replies. The fixtures supply the JSON; the tests tap, then read
 * labels, pictures, toasts and sent commands. A reply has to be registered with server.on before
 * the tap or screen change that asks for it, while server.hold keeps a request open until answer
 * delivers. Reading toasts() also empties it, so a check lists just what came since the last one.
 */
#include "UI/Dialog/Competition/GvgResult.h"
#include "UI/Dialog/Competition/GvgResultInfo.h"
#include "UI/Dialog/Competition/PvpDetail.h"
#include "tests/support/GameTest.h"

namespace game {
namespace {

class Profile : public GameTest {
protected:
    void view(Int uid, PvpDetail::Origin origin = PvpDetail::Origin::Other) {
        get<PvpDetail>().showDialog<PvpDetail>(uid, origin);
        settle();
    }
    Texts figures(std::initializer_list<const char*> ids) {
        Texts shown;
        for (const char* id : ids) shown.push_back(text(std::string("lbl_") + id));
        return shown;
    }
    // Doubled braces are literal ones for fmt, and {0} puts uid into the name as well: 10002
    // becomes Nr10002. The reply ends after its first object, without attributes, skills or
    // equipment.
    static std::string bareWarrior(Int uid) {
        return fmt::format(R"([1,{{"uid":{0},"uname":"Nr{0}","ulv":10,"ujob":1,"sex":1}}])", uid);
    }
};

TEST_F(Profile, WorksOutTheFiguresFromTheViewedPlayerAlone) {
    enterGame();
    // Copied before the dialog opens, because working out another player's skills must not leave
    // them in the user's own.
    const PropTable ownSkills = user().userSkillProps;
    server.on("getPvpDetail", R"([1,
        {"uid":10001,"uname":"Sigrun","ulv":"10","ujob":1,"sex":2,"gid":1003,"zhanli":900,"cname":"Wölfe",
         "nowchid":2,"seniorstar":5},
        {"ep":"1|9,41|1000,5|48,40|5000","skill":"0,103","element":"10002,20002","seniorskill":"401,0"},
        [)" + piece(5) + "]]");
    view(10001);
    EXPECT_EQ(server.sent("getPvpDetail"), Texts{"[10001]"});
    EXPECT_EQ(figures({"title", "power", "club", "chenghao"}),
              (Texts{"Lv.10 Sigrun", "Power: 900", "Wölfe", "Bossjäger"}));
    EXPECT_EQ(image("img_grp"), "res/ui/images/img_290.png");
    // Strength (41 + 9) * 1.1, armour (48 + 52) * 1.2, hit 0.6 * (55 + 100); mana ignores its 50 %.
    EXPECT_EQ(figures({"1", "5", "7", "26", "27"}), (Texts{"55", "120", "93", "310", "200"}));
    // (27.5 + 10) and (55 + 20), each raised by the medal's doubled 5 %.
    EXPECT_EQ(text("lbl_dmg"), "41-83");
    EXPECT_EQ(user().userSkillProps, ownSkills);

    tap("equip_3");
    EXPECT_FALSE(isOpen("EquipDetail"));
    tap("equip_1");
    EXPECT_FALSE(shown("btn_up"));
    tap("btn_close");

    server.on("getPvpDetail", bareWarrior(10002));
    view(10002);
    // Without attributes and equipment, strength is the bare 41 and armour 0. Damage runs from
    // half the strength to the whole, and 20.5 is rounded up to 21.
    EXPECT_EQ(figures({"1", "5", "dmg", "club"}), (Texts{"41", "0", "21-41", ""}));
    EXPECT_FALSE(shown("img_grp"));
    EXPECT_FALSE(shown("img_chenghao"));
}

TEST_F(Profile, ButtonsActOnlyOnThePlayerWhoWasOpened) {
    enterGame();
    server.on("getPvpDetail", bareWarrior(10001));
    view(10001, PvpDetail::Origin::Friend);
    EXPECT_FALSE(shown("btn_friend"));
    EXPECT_FALSE(shown("btn_ignore"));

    server.hold("getPvpDetail");
    view(10002);
    view(10003, PvpDetail::Origin::Chat);
    // This reply belongs to a player who is no longer the last one asked for, so it is dropped:
    // the title stays with 10001, and btn_ignore does nothing until the reply for 10003 is there.
    answer("getPvpDetail", bareWarrior(10002));
    EXPECT_EQ(text("lbl_title"), "Lv.10 Nr10001");
    tap("btn_ignore");
    EXPECT_EQ(toasts(), Texts{});

    answer("getPvpDetail", bareWarrior(10003));
    server.on("reqFriend", "[1]");
    tap("btn_ignore");
    tap("btn_friend");
    EXPECT_EQ(server.sent("reqFriend"), Texts{"[10003]"});
    EXPECT_EQ(toasts(), (Texts{"Spieler für diese Einwahl gesperrt!", "Anfrage gesendet!"}));
    EXPECT_FALSE(shown("btn_ignore"));
    view(10001, PvpDetail::Origin::Chat);
    EXPECT_TRUE(shown("btn_ignore"));
    view(10003, PvpDetail::Origin::Chat);
    EXPECT_FALSE(shown("btn_ignore"));
}

class Leaderboards : public GameTest {
protected:
    Leaderboards() {
        server.on("TopTop", fmt::format(R"([1,{{"1":{0},"2":{{}},"6":{1},"7":{0}}}])", kPlayers, kGuilds));
        enterGame();
        tap("btn_rank");
    }

    // The index values run against the order of the entries: Sigrun comes first with 4, Udo second
    // with 3. This tells lists ranked by position from the arena list, where index 3 gets a
    // picture and 4 none.
    static constexpr const char* kPlayers = R"([
        {"uid":10001,"uname":"Sigrun","ulv":9,"ujob":2,"sex":2,"cname":"Wölfe","index":4,"zhanli":900,"exp":77,"sig":"Hallo"},
        {"uid":1001,"uname":"Udo","ulv":6,"ujob":1,"sex":1,"index":3,"zhanli":800}])";
    static constexpr const char* kGuilds =
        R"([{"cid":12,"cname":"Wölfe","clv":4,"uid":10001,"uname":"Sigrun","ulv":9,"ujob":2,"sex":2}])";
};

TEST_F(Leaderboards, ScreenShowsTheBestOfEachListThatHasOne) {
    EXPECT_EQ(texts("scv_rankList"),
              (Texts{"Höchste Kraft: Sigrun", "Power: 900", "Top 20", "Beste Gilde: Wölfe", "Gildenlevel: 4", "Top 20",
                     "Höchste Erfahrung: Sigrun", "Erf: 77", "Top 20"}));
    // This reply empties list 1 and doesn't mention lists 6 and 7, which stay as they were. Three
    // rows become two, and the first is now the guild, whose picture opens the profile of its
    // leader 10001.
    server.on("TopTop", R"([1,{"1":[]}])");
    switchTo("RankingUI");
    EXPECT_EQ(rows("scv_rankList"), 2);
    tap("scv_rankList/#1/img_item");
    EXPECT_EQ(server.sent("getPvpDetail"), Texts{"[10001]"});
}

TEST_F(Leaderboards, EachListHasItsOwnRowsAndIgnoresLateRepliesForAnother) {
    server.on("TopZhanLi", fmt::format("[1,{},31]", kPlayers));
    tap("scv_rankList/#1/btn_type");
    EXPECT_EQ(text("lb_rank"), "Mein Rang: 31");
    EXPECT_EQ(text("pvp_rank_list/#2/pnl_info1"), "Udo[NPC]\nRang: 2 Macht: 800\nKeine Nachricht übrig.");
    tap("btn_close");

    server.hold("TopClub");
    tap("scv_rankList/#2/btn_type");
    EXPECT_EQ(rows("pvp_rank_list"), 0);
    answer("TopClub", fmt::format("[1,{}]", kGuilds));
    EXPECT_EQ(texts("pvp_rank_list"), Texts{"Wölfe  [ID:12]\nRang: 1Level: 4\nGildenmeister: Sigrun\n"});
    tap("btn_close");

    // The guild request is still open when its dialog closes and the experience list opens. Its
    // late reply must not replace the player rows, and the 31 in the TopUlv reply must not bring
    // up lb_rank.
    tap("scv_rankList/#2/btn_type");
    tap("btn_close");
    server.on("TopUlv", fmt::format("[1,{},31]", kPlayers));
    tap("scv_rankList/#3/btn_type");
    answer("TopClub", fmt::format("[1,{}]", kGuilds));
    EXPECT_EQ(text("pvp_rank_list/#1/pnl_info1"), "Sigrun[Wölfe]\nRang: 1 EXP77\nHallo");
    EXPECT_FALSE(shown("lb_rank"));
}

TEST_F(Leaderboards, ArenaListRanksByTheArenaRank) {
    server.on("getPvprank", fmt::format("[1,{}]", kPlayers));
    switchTo("pvpUI");
    tap("btn_rank");
    EXPECT_EQ(text("lbl_title"), "Arenarang");
    EXPECT_FALSE(shown("pvp_rank_list/#1/img_rank"));
    EXPECT_EQ(image("pvp_rank_list/#2/img_rank"), "res/ui/images/img_180.png");
    tap("pvp_rank_list/#2/img_icon");
    EXPECT_EQ(toasts(), Texts{"NPC hier. Bitte klicke nicht auf mich."});
    tap("pvp_rank_list/#1/img_icon");
    EXPECT_EQ(server.sent("getPvpDetail"), Texts{"[10001]"});
}

class TeamBattle : public GameTest {
protected:
    TeamBattle() { enterGame(); }
    void showContest(const std::string& standing) {
        server.on("getMygvg", standing);
        switchTo("gvgUI");
    }
    // The leader is named apart from the members, and replaced goes into opt, which decides the
    // price of the next replacement. One power is a string, so both forms get read.
    static std::string team(Int state, Int leader, Int replaced = 0) {
        return fmt::format(R"([{},[
            {{"uid":10001,"uname":"Sigrun","zhanli":900,"ujob":2,"sex":2,"skill":"2013,0,202"}},
            {{"uid":10500,"uname":"Held","zhanli":5000,"ujob":1,"sex":1}},
            {{"uid":10002,"uname":"Hagen","zhanli":"80","ujob":1,"sex":1}}],{{"uid":{},"opt":{}}},600])",
                           state, leader, replaced);
    }
};

TEST_F(TeamBattle, SigningUpNeedsPowerAndTime) {
    showContest("[3,3,13]");
    EXPECT_EQ(text("Label_30"), "Mitgliedsbonus: Gold Champion Mitglied: Boss Ticket");
    server.on("joinGvg", "[1]");
    server.on("cancelGvg", "[1]");
    // The limit is 1500 itself. 1499 is refused for joining and, past the confirmation, for
    // building a team, and neither sends a command.
    user().zhanli = 1499;
    tap("btn_joinin");
    tap("btn_build");
    tap("btn_yes");
    EXPECT_EQ(toasts(), Texts(2, "1500 + Power wird benötigt."));
    user().zhanli = 1500;
    tap("btn_joinin");
    tap("Panel_cancel/btn_cancel");
    EXPECT_EQ(toasts(), Texts{"Erfolgreich beigetreten"});

    // The wait outlasts the countdown, which stops at zero instead of running below it. Joining
    // then ends in a toast, so joinGvg stands just once among the sent commands.
    wait(6);
    EXPECT_EQ(text("txt_time"), "00:00:00");
    tap("btn_joinin");
    EXPECT_EQ(toasts(), Texts{"Spiel findet statt. Bitte warten..."});
    EXPECT_EQ(server.sentNames(), (Texts{"getMygvg", "joinGvg", "cancelGvg"}));

    showContest(R"([0,"Runde 2 läuft"])");
    EXPECT_EQ(text("lbl_gameNum"), "Runde 2 läuft");
    EXPECT_FALSE(shown("txt_time"));
    EXPECT_FALSE(shown("Panel_joinin"));
}

TEST_F(TeamBattle, LeaderPaysForTheTeamAndMoreForEachReplacement) {
    showContest("[3,600,0]");
    server.on("createGvg", R"([0,"Zu teuer"])");
    tap("btn_build");
    EXPECT_EQ(alert(), "Team bilden: 50 Edelsteine ausgeben um ein Team zu kreieren. Bist Du sicher?");
    tap("btn_yes");
    EXPECT_EQ(toasts(), Texts{"Zu teuer"});
    server.on("createGvg", team(1, 10500));
    tap("btn_build");
    tap("btn_yes");
    EXPECT_EQ(user().ug, 4950);

    tap("btn_manage");
    // 900 + 5000 + 80 = 5980. The leader is moved to the top, though the reply lists him second.
    EXPECT_EQ(text("lbl_strength"), "Gesamtkraft: 5980(3/10)");
    EXPECT_EQ(texts("ListPlayer"), (Texts{"Held", "Power: 5000", "Anführer", "Hagen", "Power: 80", "Tauschen", "Sigrun",
                                          "Power: 900", "Tauschen"}));
    EXPECT_EQ(image("ListPlayer/#3/img_skill1"), "res/skill/201.png");
    EXPECT_FALSE(shown("ListPlayer/#3/img_skill2"));
    // The reply repeats the whole roster, so row 3 is still Sigrun after Hagen's replacement. It
    // also raises opt from 0 to 1, and with it the price from 10 to 20 gems: 4950 - 10 - 20 =
    // 4920.
    server.on("delGvg", team(1, 10500, 1));
    tap("ListPlayer/#2/btn_out");
    tap("btn_yes");
    tap("ListPlayer/#3/btn_out");
    EXPECT_EQ(alert(), "Mitglieder tauschen: 20 Edelsteine ausgeben, um Mitglieder auszuschließen, fortfahren?");
    tap("btn_yes");
    EXPECT_EQ(server.sent("delGvg"), (Texts{"[10002]", "[10001]"}));
    EXPECT_EQ(text("lbm_ug"), "4920");
}

TEST_F(TeamBattle, MemberOnlyLooksAndLosesTheRosterWithTheTeam) {
    showContest(team(4, 10001));
    tap("btn_check");
    EXPECT_EQ(text("ListPlayer/#1/lbl_name"), "Sigrun");
    EXPECT_FALSE(shown("ListPlayer/#2/btn_out"));
    // A refused refresh only brings its message; the roster stays and its rows can still be
    // tapped. The later reply without a team is what empties the list.
    server.on("getMygvg", R"([0,"Läuft"])");
    tap("btn_fresh");
    EXPECT_EQ(toasts(), Texts{"Läuft"});
    tap("ListPlayer/#2/header_img");
    EXPECT_EQ(server.sent("getPvpDetail"), Texts{"[10002]"});
    tap("btn_close");

    server.on("getMygvg", "[3,600,0]");
    tap("btn_fresh");
    EXPECT_EQ(rows("ListPlayer"), 0);
}

class FightLogs : public GameTest {
protected:
    FightLogs() { enterGame(); }

    static constexpr const char* kLog = R"({"win":8,"log":{
        "8":{"1":{"uid":10001,"name":"Sigrun","kill":1,"score":5,"pos":2},"2":{"uid":10002,"name":"Hagen","kill":1,"score":9}},
        "7":{"1":{"uid":10500,"name":"Held","kill":0,"score":3}}}})";
};

TEST_F(FightLogs, ReportFillsInByesAndKeepsEachNameOverItsFighters) {
    // Bouts count from 0 and come out of order here. Bout 0 becomes Runde 1, bout 2 Runde 3, and
    // the missing bout 1 is filled in as a bye. The entry with 1e15 has to be dropped, since
    // filling up to it would take a row for each bout before it.
    const Value fights = Value::parse(R"([
        {"bout":2,"gid":8,"gname":"Rot","armname":"Wir","result":1,"logid":33},
        {"bout":0,"gid":9,"gname":"Blau","armname":"Wir","result":0,"logid":31},
        {"bout":1e15}])");
    get<GvgResult>().showDialog<GvgResult>(fights.records<GvgRoundRecord>(), 7);
    EXPECT_EQ(rows("item_list"), 3);
    EXPECT_EQ(texts("item_list/#1"), (Texts{"Runde 1", "[Blau]", " versagen.", "[Wir]", "Ansehen"}));
    EXPECT_EQ(color("item_list/#1/lbl_team2_name"), (Color{72, 199, 35}));
    EXPECT_EQ(texts("item_list/#2"), (Texts{"Runde 2", "[Wir]", "Sieg", "Bye"}));

    server.on("getGvglog", fmt::format("[1,{}]", kLog));
    tap("item_list/#3/btn_view");
    EXPECT_EQ(server.sent("getGvglog"), Texts{"[33]"});
    EXPECT_EQ(text("lbl_title"), "Runde 3");
    EXPECT_EQ(text("lbl_team1") + text("lbl_team1_result"), "[Wir] versagen.");
    // Row 1 pairs Held with Hagen, who comes ahead of Sigrun although the log names him second.
    // Side 7 has no second fighter, so its half of row 2 stays without texts.
    EXPECT_EQ(texts("my_list/#1"),
              (Texts{"Held", "Keine Kills", "Spielstand: 3", "Hagen", "Tötungen: 1", "Spielstand: 9"}));
    EXPECT_EQ(image("my_list/#1/img_myTeam"), "res/ui/images/img_205.png");
    EXPECT_EQ(texts("my_list/#2/img_myTeam"), Texts{});
    tap("my_list/#2/img_heTeam");
    EXPECT_EQ(server.sent("getPvpDetail"), Texts{"[10001]"});
}

TEST_F(FightLogs, GuildWarNamesItsRoundsAndRows) {
    const GvgLogRecord fight = GvgLogRecord::from(Value::parse(kLog));
    // Opens the same fight as seen from one side, and returns the title, that side's team and its
    // first fighter. Side 8 won, so it goes by the first name passed in, and side 7 by the second.
    const auto show = [&](Int side, Int round) {
        get<GvgResultInfo>().showDialog<GvgResultInfo>(fight, "Sieger", "Verlierer", side, round,
                                                       GvgResultInfo::Layout::GuildWar);
        return Texts{text("lbl_title"), text("lbl_team1"), text("my_list/#1/img_myTeam/lbl_lv")};
    };
    EXPECT_EQ(show(8, 1), (Texts{"Finale", "[Sieger]", "Hagen"}));
    EXPECT_EQ(show(8, 2).front(), "Halbfinale");
    EXPECT_EQ(show(7, 4), (Texts{"Top 4", "[Verlierer]", "Held"}));
    // The last call showed side 7, so the other half is side 8: Hagen, without a pos, stands in
    // front, and Sigrun, with pos 2, at the back.
    EXPECT_EQ(text("my_list/#1/img_heTeam/lbl_pos"), "Front");
    EXPECT_EQ(text("my_list/#2/img_heTeam/lbl_pos"), "Zurück");
}

}  // namespace
}  // namespace game
