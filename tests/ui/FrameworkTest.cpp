/*
 * Checks the parts that the screens share: alerts, dialogs, toasts, broadcasts, item slots and the
 * text commands that drive the client. The fixture launches with an empty server list, clears the
 * alerts and puts the tables in place, after which a test calls the managers directly and moves
 * time on with wait. Callbacks write words into one string, so a single comparison shows which
 * ran, how often and in what order.
 */
#include <gmock/gmock.h>

#include "Model/ConfigData.h"
#include "UI/AlertManager.h"
#include "UI/BroadcastBanner.h"
#include "UI/Common/EquipDetails.h"
#include "UI/Common/Slots.h"
#include "UI/Dialog/Common/HelpDialog.h"
#include "UI/Dialog/Common/InfoDialog.h"
#include "UI/Dialog/Common/InfoDialogDelay.h"
#include "UI/DialogManager.h"
#include "UI/GameArea.h"
#include "UI/MessageManager.h"
#include "base/LoginGeneration.h"
#include "tests/standin/Visitor.h"
#include "tests/support/GameTest.h"
#include "tools/drive/Commands.h"
#include "tools/drive/HeadlessClient.h"

namespace game {
namespace {

using testing::HasSubstr;

/// The client stays on the update screen, so that nothing opens by itself.
class Framework : public GameTest {
protected:
    Framework() {
        server.onRaw("serverlist", "{}");
        launch();
        wait(1.2);
        get<AlertManager>().clear();
        // Copied in directly, since the slot and equipment tests read the tables without a login.
        get<ConfigData>() = *standin::shippedTables();
    }

    const UiModule& ui() { return get<UiModule>(); }
    // The callback appends to the fixture's notes, so a word that appears twice means it ran
    // twice.
    Callback note(const std::string& word) {
        return [this, word] { notes += word + " "; };
    }
    // Heights are measured from 480, the middle of the window, with positive values above it. They
    // come in the order of the scene's children.
    std::vector<double> toastHeights() {
        std::vector<double> heights;
        for (const auto& node : client().scene().children()) {
            if (node->name() == "toast") heights.push_back(node->position().y - 480);
        }
        return heights;
    }

    std::string notes;
};

TEST_F(Framework, OneAlertAtATimeAndEachCallbackOnce) {
    AlertManager& alerts = get<AlertManager>();
    alerts.ok("Alt", "weg", note("replaced"));
    // This replaces the first alert, whose callback must not run. Its own yes callback opens a
    // third alert, which has to survive the closing of the second.
    alerts.yesno("Frage", "Sicher?",
                 {[&] { alerts.yesnook("Dritte", "?", {note("yes")}, {note("no")}, {}); }, "Gebühr"});
    EXPECT_EQ(alert(), "Frage: Sicher?");
    EXPECT_EQ(text("btn_yes") + text("btn_cancel"), "GebührAbbruch");
    EXPECT_FALSE(shown("btn_close"));
    // No loading alert is open, so this must leave the question where it is.
    alerts.closeLoading();
    tap("btn_yes");
    EXPECT_EQ(widget("btn_yes").position(), (Vec2{452, 68}));
    // Closing the alert with three choices runs the first callback, here "yes", and leaves no
    // alert behind.
    tap("btn_close");
    EXPECT_EQ(notes + alert(), "yes ");

    ui().confirm("Spende", "Sicher?", note("late"));
    // The question was asked during a login that has now ended. The tap still closes the alert,
    // but "late" is not noted.
    get<LoginGeneration>().end();
    tap("btn_yes");
    EXPECT_EQ(notes + alert(), "yes ");
}

TEST_F(Framework, DialogsAreKeptNestAndSwallowTaps) {
    InfoDialog& info = ui().showDialog<InfoDialog>("Titel", TextRuns{RTE("a")}, note("closed"));
    const Handle<> root = info.ui.nativeUI();
    ui().showSubDialog<HelpDialog>(&info, TextRuns{RTE("b")});
    // The help dialog lies on top, so the button underneath cannot be reached.
    EXPECT_THROW(client().tap(info.ui["btn_close"]), std::runtime_error);
    // Closing from code does not run the "closed" callback, and the dialog opened on top stays.
    // Showing the info dialog again gives it a new callback, so the notes end with "closed again"
    // alone.
    info.close();
    EXPECT_EQ(dialogs(), Texts{"HelpDialog"});
    ui().showDialog<InfoDialog>("Titel", TextRuns{RTE("c")}, note("closed again"));
    tap("btn_close");
    tap("btn_close");
    EXPECT_EQ(notes, "closed again ");
    // Closed dialogs keep their nodes until doCleanup. After that the handle is empty and a lookup
    // through the dialog object throws.
    EXPECT_TRUE(root);

    get<DialogManager>().doCleanup();
    settle();
    EXPECT_FALSE(root);
    EXPECT_THAT([&] { info.ui["btn_close"]; }, testing::Throws<std::logic_error>());
    get<DialogManager>().showDialogAutoClose<HelpDialog>(TextRuns{});
    // The layout does have a btn_close, but as a button. Asking for it as a bar must fail with a
    // message that names the layout and the kind.
    EXPECT_THAT([&] { get<HelpDialog>().ui.bar("btn_close"); },
                testing::ThrowsMessage<std::logic_error>("layout res/ui/help-main.json has no bar named btn_close"));
    wait(2.6);
    EXPECT_EQ(dialogs(), Texts{});
}

TEST_F(Framework, PagesAreRevealedUntilTheDialogIsClosedOrReleased) {
    const std::vector<TextRuns> pages{{RTE("1")}, {RTE("2")}, {RTE("3")}};
    InfoDialogDelay& dialog = ui().showDialog<InfoDialogDelay>("Sweep", pages);
    wait(1.1);
    EXPECT_EQ(text("sv_report"), "12");
    // The same dialog object is used again, so the pages already shown have to go. After 0.7
    // seconds at one page each 0.5 there is page 1, and closing stops the rest.
    ui().showDialog<InfoDialogDelay>("Sweep", pages, note("closed"), 0.5, "Pass");
    wait(0.7);
    tap("btn_close");
    wait(2);
    EXPECT_EQ(dialog.ui["sv_report"].children().at(0)->text() + notes, "1closed ");

    ui().showDialog<InfoDialogDelay>("Sweep", pages);
    // Releases the dialog while pages are still due. The wait gives them time to come, and none
    // may touch the nodes that are gone.
    get<DialogManager>().doCleanup();
    wait(2);
}

TEST_F(Framework, ToastsStackAboutTheMiddleAndFitTheWindow) {
    for (const char* text : {"", "b", "c"}) ui().toast(text);
    wait(0.2);
    EXPECT_EQ(toastHeights(), (std::vector<double>{40, 0, -40}));
    for (int i = 0; i < 9; ++i) ui().toast("x");
    wait(0.2);
    // Twelve toasts at 40 apart span 440, here from 260 down to -180.
    EXPECT_EQ(toastHeights().front(), 260);
    EXPECT_EQ(toastHeights().back(), -180);
    wait(3.5);
    ui().toast("Netzwerkfehler, bitte starte das Spiel in einer besseren Umgebung erneut");
    wait(0.2);
    EXPECT_EQ(toastHeights(), std::vector<double>{0});
    EXPECT_LT(widget("toast").windowBox().width, 640);

    // Old values come first, then new ones. 120 to 100 gives -20 in red, the unchanged 5 gives no
    // toast, and the gain of 0.4 is shown as +1 and not as 0.
    get<MessageManager>().showEquipChange({{1, 120}, {2, 5}, {3, 1}}, {{1, 100}, {2, 5}, {3, 1.4}});
    wait(0.15);
    EXPECT_EQ(color("toast"), UICommon::Red);
    wait(0.1);
    EXPECT_EQ(toasts(), (Texts{"Stärke -20", "Intelligenz +1"}));
}

TEST_F(Framework, BroadcastsWaitTheirTurnAndLongOnesSlide) {
    // The banner needs the game's root in the scene, which this client has not reached by itself.
    get<GameArea>().addGameRoot().setZOrder(layer::kDialog);
    BroadcastBanner& banner = get<BroadcastBanner>();
    for (const std::string& text : {std::string("eins"), std::string(50, 'W'), std::string("drei")}) {
        banner.showSystemBroadcast({RTE(text)});
    }
    // The tap ends "eins" early and brings on the long text, whose width can be measured only now.
    // It slides by the part beyond 640 at 30 a second, so 300 too much would take ten seconds, and
    // the rest of the wait covers the pause.
    tap("banner");
    const double overflow = widget("banner/#1").size().width - 640;
    wait(overflow / 30 + 1.9);
    EXPECT_NEAR(widget("banner/#1").position().x, -overflow, 0.01);
    wait(0.7);
    EXPECT_EQ(text("banner"), "drei");
    wait(5.5);
    EXPECT_FALSE(shown("banner"));
}

TEST_F(Framework, AReusedSlotKeepsNothingOfItsPast) {
    Image& slot = client().scene().add<Image>();
    slot.setName("slot").add<Image>().setName("item");
    const ConfigData& tables = get<ConfigData>();
    const EquipRecord artifact = EquipRecord::from(
        Value::parse(piece(1, R"({"star":4,"uplv":7,"advp":14033,"advlv":2,"sock":3,"gemstr":"0,205,0","lock":1})")));
    UICommon::setEquipImg(tables, slot, &artifact, UICommon::EmptyLook::Plus, UICommon::EquipMode::Tunshi);
    EXPECT_EQ(texts("slot"), (Texts{"Lv10", "+7", "T2"}));
    EXPECT_EQ(slot.childByTag(9996)->children().at(2)->imagePath(), "res/ui/icon/icon_30.png");
    EXPECT_TRUE(slot.childByTag(9999) && slot.childByTag(9995) && !slot.childByTag(10000));

    // The same slot now shows an item: the level, the plus and the "T2" of the equipment must be
    // gone, with the count as the one text.
    UICommon::setItemImg(tables, slot, 1014, 5, UICommon::ItemName::Hidden);
    EXPECT_EQ(slot.imagePath() + " " + image("slot/item"), "res/ui/images/img_40.png res/skill/1104.png");
    EXPECT_EQ(texts("slot"), Texts{"x5"});
    EXPECT_EQ(rows("slot"), 3);

    // An unknown item gets the fallback picture and a count of 0 gets no label, so the slot is
    // back to the one child it started with.
    UICommon::setItemImg(tables, slot, 987654, 0);
    EXPECT_EQ(image("slot/item"), "res/equip/0.png");
    EXPECT_EQ(rows("slot"), 1);

    Node& panel = client().scene().add<engine::Panel>(engine::Size{400, 400});
    const double plain = UICommon::showEquipDetails(tables, panel, artifact).height;
    EXPECT_GT(UICommon::showEquipDetails(tables, panel, artifact, {.showGems = true}).height, plain + 67);
    EXPECT_EQ(panel.children().size(), 2);
}

TEST_F(Framework, DriveAnswersEveryLine) {
    const auto answerTo = [this](const std::string& line) { return answerCommand(client(), line).dump(); };
    ui().showDialog<InfoDialog>("Titel", TextRuns{});
    EXPECT_EQ(answerTo("state"), R"({"ok":true,"screen":null,"dialogs":["InfoDialog"],"errors":[],"missing":[]})");
    EXPECT_THAT(answerTo("tree"), HasSubstr(R"({"name":"btn_close","kind":"button","text":"Bestätigen",)"));
    ui().inform("Hinweis", "x");
    // The alert lies over the dialog, so the reply has to say that the control is covered and not
    // that it is missing.
    EXPECT_THAT(answerTo("tap sv_report"), HasSubstr("sv_report is covered"));
    EXPECT_EQ(answerTo("tap btn_yes"), R"({"ok":false,"error":"btn_yes is hidden"})");
    for (const char* line :
         {"", "jump", "wait soon", "open HelpDialog", "switch mainUI", "tap a/#0", "type btn_close x"}) {
        EXPECT_THAT(answerTo(line), HasSubstr(R"("ok":false)")) << line;
    }
    EXPECT_EQ(answerTo("tap btn_close"), R"({"ok":true})");
    EXPECT_EQ(alert(), "");
}

TEST_F(Framework, DriveTypesAtTheCaretAndPressesKeys) {
    const auto answerTo = [this](const std::string& line) { return answerCommand(client(), line).dump(); };
    const std::string ok = R"({"ok":true})";
    // The two steps left put the caret behind "ö", which counts as one character, so X makes
    // "JöXrg". Home does not move the caret while "ü" is being composed, and the empty compose
    // drops the "ü". Shift+Home therefore selects and copies "JöX".
    for (const char* line : {"open CDkey", "type edit_code Jörg", "key Left Left", "text X", "compose ü", "key Home",
                             "compose", "key Shift+Home Ctrl+C End"}) {
        EXPECT_EQ(answerTo(line), ok) << line;
    }
    EXPECT_EQ(answerTo("key Ctrl+Q"), R"({"ok":false,"error":"unknown key Ctrl+Q"})");
    EXPECT_EQ(text("edit_code"), "JöXrg");
    EXPECT_EQ(bridge.clipboard, "JöX");
}

}  // namespace
}  // namespace game
