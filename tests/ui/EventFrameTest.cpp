/*
 * Tests the event list and its pages against canned replies, and the steps for granting items and
 * paying gems. Probe makes those two protected steps callable, and the fixture's pay runs a
 * payment through it with callbacks that leave a trace. The user starts with 5000 gems, on which
 * the sums rest. Time comes from the test's clock, so wait moves the countdowns.
 */
#include "Net/Config.h"
#include "UI/Dialog/Events/EventDialog.h"
#include "tests/support/Events.h"

namespace game {
namespace {

/// Lays the frame's steps open.
class Probe : public EventDialog {
public:
    explicit Probe(Context& context) : EventDialog(context, eventFrame("Activity21")) {}
    void onShow() override {}

    using EventDialog::grant;
    using EventDialog::payGems;
};

class Events : public GameTest {
protected:
    Int now() { return wholePart(clock.wallTime()); }

    // The outcome is read from its traces: success leaves the toast paid, a call of onFailed adds
    // to failures, and the parameter appears as [7] in the sent command.
    void pay(const GemStep& step, Int cost) {
        get<Probe>().payGems(step, {.cost = cost,
                                    .command = "buy",
                                    .params = {7},
                                    .onPaid = [this](const Payload&) { get<Probe>().toast("paid"); },
                                    .onFailed = [this] { ++failures; }});
        settle();
    }

    int failures = 0;
};

TEST_F(Events, ListsBannersWithTheirTimesAndSkipsUnfitOnes) {
    enterGame();
    // Of seven entries, the one with an empty picture name and the one with ../ in it get no row.
    // Times are cut to whole minutes: 30 seconds show as 0M, 90090 = 86400 + 3600 + 90 as 1D1H 1M,
    // and 3599 as 59M.
    server.on("getGiftActivity", fmt::format(R"([1,[
        {{"said":10021,"imgs":"10021","startts":{0},"endts":{1}}}, {{"said":"10023","imgs":10023,"endts":{1},"vers":99999}},
        {{"said":5000,"imgs":"event","timenote":"Bald mehr"}}, {{"said":10031,"imgs":"10031","actvalue":3599}},
        {{"said":10031,"imgs":"10031","actvalue":3600}}, {{"said":10039,"imgs":""}}, {{"said":10044,"imgs":"../x"}}]])",
                                             now() + 30, now() + 90090));
    tap("btn_activity");
    EXPECT_EQ(rows("scv_list"), 5);
    EXPECT_EQ(texts("scv_list"), (Texts{"Event öffnet in: 0M", "Event schließt in: 1D1H 1M ", "Event ist geschlossen.",
                                        "Aus letzten Belohnungerhalt: 59M "}));
    EXPECT_EQ(image("event_10023/img_banner"), "res/ui/img_activity/images_10023.jpg");

    // Entry 5000 shows its own timenote and asks nothing of the server, while 10021 asks first and
    // stays shut on a refusal.
    tap("event_5000");
    server.on("checkActOpen2", R"([0,"Noch zu"])");
    tap("event_10021");
    EXPECT_EQ(server.sent("checkActOpen2"), Texts{"[10021]"});
    EXPECT_EQ(toasts(), (Texts{"Bald mehr", "Noch zu"}));
    EXPECT_EQ(dialogs(), Texts{"ActivityList"});
}

TEST_F(Events, AStoreEditionHidesEventsOfLaterVersions) {
    enterGame();
    get<Config>().platformType = "degp";
    server.on("getGiftActivity",
              R"([1,[{"said":1,"imgs":"event","vers":30010},{"said":2,"imgs":"event","vers":30011}]])");
    tap("btn_activity");
    EXPECT_EQ(rows("scv_list"), 1);
    EXPECT_TRUE(shown("event_1"));
}

TEST_F(Events, ALateReplyFillsItsOwnTabAndBadNewsKeepTheOld) {
    setUinfo(R"({"zhanli":1499})");
    enterGame();
    server.hold("getGiftActivity");
    server.on("getGiftActivity2", R"([0,"Nichts da"])");
    tap("btn_activity");
    tap("btn_pvm");
    tap("btn_special");
    // The reply for the first tab comes while the special tab is open. It has to go into scv_list,
    // hidden by then, and not into special_list.
    answer("getGiftActivity", R"([1,[{"said":10021,"imgs":"10021"}]])");
    EXPECT_EQ(toasts(), (Texts{"1.500+ Kraft benötigt.", "Nichts da"}));
    EXPECT_EQ(rows("special_list"), 0);
    EXPECT_EQ(widget("scv_list").children().size(), 1U);
    EXPECT_FALSE(shown("scv_list"));

    get<Config>().isTest = false;  // No crash screen shall cover the tabs.
    // The first reply sets the text; the other three hold no usable news and must leave it alone.
    // Two errors are reported for those three.
    for (const char* reply : {R"({"news":[{"text":"Hallo"}]})", R"({"news":""})", R"({"news":"{kaputt"})", "[1]"}) {
        server.onRaw("servernews", reply);
        tap("btn_new");
        EXPECT_EQ(text("sv_report"), "Hallo");
    }
    EXPECT_EQ(takeErrors().size(), 2U);
}

TEST_F(Events, PicturePageShowsTheListedTimeAndStaysUnderTheStore) {
    enterGame();
    openEvent(*this, 10039);
    EXPECT_EQ(text("lbl_time"), "bis Sonntag");
    tap("btn_charge");
    EXPECT_EQ(dialogs(), (Texts{"Activity39", "ActivityList", "Charge"}));
    EXPECT_EQ(server.sentNames(), Texts{});
}

TEST_F(Events, SalePagesCloseTheListAndLeadToTheirScreens) {
    enterGame();
    openEvent(*this, 20002);
    tap("btn_shop");
    EXPECT_EQ(screen(), "shopUI");
    EXPECT_EQ(dialogs(), Texts{});
    switchTo("mainUI");
    openEvent(*this, 20003);
    tap("btn_go");
    EXPECT_EQ(screen(), "equipUI");
}

TEST_F(Events, WelcomeGiftCountsDownAndGrants) {
    enterGame();
    server.on("getAct21Info", "[1,3600]");
    server.on("getAct21AllRewards", R"([1,[{"itemid":1,"count":5},{"itemid":2,"count":6},{"itemid":3,"count":7},
                                           {"itemid":4,"count":8},{"itemid":7,"count":9}]])");
    server.on("getAct21Rweward", R"([1,[{"itemid":2,"count":6}]])");
    openEvent(*this, 10021);
    EXPECT_EQ(text("lbl_gift2"), "Edelsteine*6");
    // The first tick still shows the full 3600 seconds, the second 3599. The extra 0.1 keeps the
    // checks clear of the ticks, so the next second brings just one more.
    wait(1.1);
    EXPECT_EQ(text("lbl_time"), "Countdown: 1H ");
    wait(1);
    EXPECT_EQ(text("lbl_time"), "Countdown: 59M 59S");
    tap("btn_get");
    EXPECT_EQ(toasts(), Texts{"Du erhälst: Edelsteine*6"});
    EXPECT_EQ(user().ug, 5006);

    server.on("getAct21Info", R"([0,"Vorbei"])");
    openEvent(*this, 10021);
    wait(1);
    EXPECT_EQ(text("lbl_time"), "Event ist geschlossen.");
    EXPECT_EQ(toasts(), Texts{});
}

TEST_F(Events, MonthCardFollowsItsState) {
    enterGame();
    server.on("getAct23Info", "[2]");
    server.on("getAct23Reward", R"([0,"Schon geholt"])");
    openEvent(*this, 10023);
    EXPECT_EQ(text("btn_get"), "Du hast beansprucht: ");
    EXPECT_EQ(text("lbl_gift2"), "Edelsteine*100");
    EXPECT_FALSE(shown("img_1"));
    tap("btn_get");
    EXPECT_EQ(toasts(), Texts{"Schon geholt"});

    server.on("getAct23Info", "[0]");
    openEvent(*this, 10023);
    EXPECT_EQ(text("lbl_gift2"), "Gold*100,000");
    EXPECT_FALSE(shown("btn_get"));
    // Unlike page 10039, this one closes on the way to the store, and only the list stays below.
    tap("btn_charge");
    EXPECT_EQ(dialogs(), (Texts{"ActivityList", "Charge"}));
}

TEST_F(Events, GrantAnnouncesEquipmentAndFinishesPastOddEntries) {
    enterGame();
    // Item 987654, and item 6 with a plain number, pass without a toast. Item 6 with a piece as
    // its count becomes equipment, announced as Lv.55 for level 57. The strings 12 and 2 are read
    // as numbers.
    get<Probe>().grant(Value::parse(R"([{"itemid":987654,"count":1},{"itemid":6,"count":3},{"itemid":6,"count":)" +
                                    piece(77, R"({"lv":57,"star":3})") + R"(},{"itemid":"12","count":"2"}])"));
    EXPECT_EQ(toasts(), (Texts{"Besitz: Lv.55 Lila Waffe", "Du erhälst: Juweltasche*2"}));
    EXPECT_TRUE(user().findEquip(77));
    EXPECT_EQ(user().getItemCount(12), 2);
}

TEST_F(Events, GemStepAsksTestsAndDeductsOnlyOnSuccess) {
    enterGame();
    // One gem too many, tested at two moments: BeforeAsking refuses without a question, the
    // default only after the yes. Neither sends buy or counts as a failure, so failures ends at 1
    // for the server's refusal.
    pay({.test = GemStep::Test::BeforeAsking}, 5001);
    EXPECT_EQ(alert(), "");
    pay({}, 5001);
    EXPECT_EQ(alert(), "Kauf bestätigen: Es kostet 5001 Edelsteine, wollen Sie fortfahren?");
    tap("btn_yes");
    EXPECT_EQ(toasts(), Texts(2, "Nicht ausreichend Edelsteine."));
    EXPECT_EQ(server.sent("buy"), Texts{});

    server.on("buy", R"([0,"Nein"])");
    // Exactly 5000 is enough. The refusal must leave the gems alone, or the second payment could
    // not go through.
    pay({}, 5000);
    tap("btn_yes");
    server.on("buy", "[1]");
    pay({}, 5000);
    tap("btn_yes");
    EXPECT_EQ(toasts(), (Texts{"Nein", "Edelsteine - 5000 ", "paid"}));
    EXPECT_EQ(server.sent("buy"), Texts(2, "[7]"));
    EXPECT_EQ(user().ug, 0);
    EXPECT_EQ(failures, 1);
}

TEST_F(Events, GemsTakenInAdvanceComeBackAndTheQuestionIsAskedOnce) {
    enterGame();
    const GemStep step{.ask = GemStep::Ask::UntilSent, .deduct = GemStep::Deduct::OnSending};
    server.hold("buy");
    // The 9000 are confirmed but not sent for lack of gems, so the second payment has to ask
    // again. Its 100 gems are gone before the reply comes, and return with the refusal: 4900, then
    // 5000.
    for (const Int cost : {9000, 100}) {
        pay(step, cost);
        tap("btn_yes");
    }
    EXPECT_EQ(user().ug, 4900);
    answer("buy", R"([0,"Nein"])");
    EXPECT_EQ(user().ug, 5000);
    // No btn_yes is tapped here: a request was sent before, so this payment goes out without a
    // question as the second buy.
    pay(step, 100);
    EXPECT_EQ(server.sent("buy").size(), 2U);
}

}  // namespace
}  // namespace game
