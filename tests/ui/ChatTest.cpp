#include <algorithm>
#include <thread>

#include "Model/Quality.h"
#include "UI/Chat/Chat.h"
#include "engine/scene/Director.h"
#include "standin/ChatFront.h"
#include "standin/ChatRoom.h"
#include "tests/standin/Visitor.h"
#include "tests/support/GameTest.h"
#include "tests/support/PlayTest.h"
#include "tools/drive/HeadlessClient.h"
#include "tools/drive/PatientNetwork.h"

namespace game {
namespace {

using namespace std::string_literals;

constexpr const char* kNoClub = "Chat deaktiviert oder nicht in einer Gilde.";
constexpr const char* kRetrying = "Netzwerkfehler, versuche Verbindung wieder aufzubauen...";

// Frames are spelled out here, so that the client's own writer is no part of the expectation.
std::string field(int number) {
    // Four bytes, highest first: 1022 is 0x3FE and becomes 00 00 03 FE. A negative number passes
    // as its bit pattern, so -1 is four FF bytes.
    return {char(number >> 24), char(number >> 16), char(number >> 8), char(number)};
}
std::string field(const std::string& text) {
    // A two-byte length and then the bytes: dropping the upper half of the four-byte number turns
    // "ab" into 00 02 61 62. A length beyond 65535 would lose its upper part.
    return field(static_cast<int>(text.size())).substr(2) + text;
}
// The length counts the code and the fields but not itself, so frame(8) is 00 00 00 04 00 00 00
// 08.
std::string frame(int code, const auto&... fields) {
    const std::string body = (field(code) + ... + field(fields));
    return field(static_cast<int>(body.size())) + body;
}
// The text goes in unescaped and must hold no quotes or backslashes; more must start with a comma,
// as in ,"cid":4, to keep the object valid.
std::string post(const std::string& text, const std::string& more = "") {
    return R"({"content":[{"msg":")" + text + R"("}])" + more + "}";
}
std::string line(int uid, const std::string& text, const std::string& more = "") {
    return frame(1022, uid, "Ida", post(text, more));
}

TEST(ChatFrameReader, CutsTheSameFramesWhereverTheChunksEnd) {
    // Two blocks in this stream are no frames: an empty one, and the three bytes xyz, too short
    // for a four-byte code. They must be skipped without losing the frames behind them, wherever
    // the chunks are cut.
    const std::string stream = frame(7, "ab") + field(0) + field(3) + "xyz" + frame(8) + frame(9, 5);
    for (std::size_t size = 1; size <= stream.size(); ++size) {
        ChatFrameReader reader;
        Texts frames;
        for (std::size_t at = 0; at < stream.size(); at += size) {
            reader.append(stream.substr(at, size));
            while (const auto next = reader.next()) frames.push_back(next->bytes());
        }
        EXPECT_EQ(frames, (Texts{frame(7, "ab"), frame(8), frame(9, 5)})) << "in chunks of " << size;
    }
}

TEST(ChatFrameReader, WaitsForAHugeFrameButNotWithoutBound) {
    ChatFrameReader reader;
    // The claimed length is about 2 GB, yet the reader just waits. The 5 unread bytes are the four
    // of the length and the x; once kMostWaitingBytes more have piled up, the stream counts as
    // broken.
    reader.append(field(INT32_MAX) + "x");
    EXPECT_FALSE(reader.next() || reader.broken());
    EXPECT_EQ(reader.shortfall()->unread, 5);
    reader.append(std::string(ChatFrameReader::kMostWaitingBytes, 'x'));
    EXPECT_FALSE(reader.next());
    EXPECT_TRUE(reader.broken());
}

class ChatTest : public GameTest {
protected:
    void enterChat() {
        enterGame();
        tap("btn_battle");
        tap("btn_chat");
    }
    void receive(const std::string& bytes) {
        network.last().send(bytes);
        wait(0.1);
    }
    // Taking the bytes also empties the buffer, so the next check sees only what was written
    // since.
    std::string written() { return std::exchange(network.last().received, {}); }
    std::string say(const std::string& text) {
        written();
        type("pnl_input", text);
        tap("btn_do_send");
        return written();
    }
    RichText& newest(const char* log = "chat_log") { return static_cast<RichText&>(*widget(log).children().back()); }
    Texts newestLines(std::size_t count) {
        const Texts all = texts("chat_log");
        return {all.end() - static_cast<std::ptrdiff_t>(count), all.end()};
    }
    void tapNewest() { client().tapAt(newest().windowBox().centre()); }
};

TEST_F(ChatTest, LogsInAndPostsInBothChannelsWithAPause) {
    settings.chatClientConstant = 77;
    setUinfo(R"({"nowchid":2})");
    enterChat();
    EXPECT_EQ(network.last().host + numbered(" ", network.last().port), "chat.test 7000");
    EXPECT_EQ(texts("chat_log"), (Texts{"Verbinde zum Server...", "Verbunden mit dem Server..."}));
    // Length 16, code 4, then player 10500 (0x2904), the constant 77 (0x4d) and 0, as no club line
    // has been seen yet. The s suffix keeps the zero bytes, at which a plain literal would end.
    EXPECT_EQ(written(), "\0\0\0\x10\0\0\0\4\0\0\x29\x04\0\0\0\x4d\0\0\0\0"s);

    // The raw literal types a backslash and an n, not a line break. That pair and the quotes are
    // removed, so this input shrinks to nothing and is not sent.
    EXPECT_EQ(say(R"(""\n)"), "");
    EXPECT_EQ(say(R"(Grüß\n "dich")"), frame(16, 10500, post("Grüß dich", R"(,"chid":2)")));
    EXPECT_EQ(text("edit_chat"), "");
    tap("button_chat_channel");
    EXPECT_EQ(toasts(), Texts{kNoClub});

    receive(frame(1005, 1, 0, 9));
    tap("button_chat_channel");
    EXPECT_EQ(text("lbl_map") + "|" + text("button_chat_channel"), "Gildenchat|Welt Chat");
    EXPECT_EQ(say("zu früh"), "");
    EXPECT_EQ(texts("club_chat_log"), Texts{"Bitte warte einige Sekunden bevor Du eine andere Nachricht schickst..."});
    wait(10);
    EXPECT_EQ(say("hallo"), frame(16, 10500, post("hallo", R"(,"chid":2,"cid":9)")));

    get<Chat>().updateClub(0);
    EXPECT_EQ(written(), frame(19, 10500, 0));
    // Eleven seconds outlast the pause between posts, so the empty result below can only come from
    // the lost club.
    wait(11);
    EXPECT_EQ(say("geheim"), "") << "it would go to the whole world";
    EXPECT_EQ(toasts(), Texts{kNoClub});
}

TEST_F(ChatTest, FollowsThePlayerIntoAndOutOfAClub) {
    server.on("getMyClub", R"([2,[{"cid":7}],0,0])");
    server.on("joinClub", R"([1,{"cid":7},{"cid":7}])");
    server.on("getClubMember", "[1,[]]");
    server.on("exitClub", "[1]");
    enterChat();
    switchTo("mainUI");
    written();
    for (const char* button : {"btn_union", "btn_join", "btn_yes"}) tap(button);
    EXPECT_EQ(written(), frame(19, 10500, 7));
    for (const char* button : {"btn_member", "btn_leave", "btn_yes"}) tap(button);
    EXPECT_EQ(written(), frame(19, 10500, 0));
}

TEST_F(ChatTest, ShowsEachKindOfLine) {
    enterChat();
    const std::string ago = std::to_string(floorOf(clock.wallTime()) - 7200);
    // The text {0} must arrive as typed, although it looks like a placeholder. cid makes this a
    // club line, chid 1 gives the title, and ts two hours back gives the age.
    receive(frame(1022, 10001, "Ida", post("{0}", R"(,"chid":1,"cid":4,"ts":)" + ago), 2));
    EXPECT_EQ(newest().text(), " [Gilde][Abenteurer]Ida：{0}[2Stunden vorher]");
    EXPECT_EQ(newest().runs()[1].color, starToColor(kQualityBlue));
    EXPECT_EQ(newest().children().back()->imagePath(), "res/ui/images/img_283.png");

    receive(frame(1022, 0, "System", post("Wartung"), 1));
    EXPECT_EQ(newest().runs().back().color, UICommon::Red);
    EXPECT_TRUE(newest().children().empty());
    receive(frame(1023, 5, -1, 0, "Max", "blau"));
    EXPECT_EQ(newest().runs(), TextRuns{RTE("Max：blau", 25, {0, 0, 255})});

    // The time is in thousandths of a second and rounded up, so 2300 shows 3'; 45000 stops at 20'.
    for (const auto& [time, label, width] : {std::tuple{"2300", "3'", 110}, {"45000", "20'", 195}}) {
        receive(frame(1025, 10002, 1, "Udo", R"({"url":"http://x/","time":)"s + time + "}"));
        ASSERT_EQ(newest().children().size(), 1U);
        EXPECT_EQ(newest().children()[0]->size().width, width);
        EXPECT_EQ(texts("chat_log").back(), label);
    }
    const int lines = rows("chat_log");
    receive(frame(1025, 10002, 1, "Udo", "{}") + frame(1024, "os.exit()") + frame(4711, 1));
    EXPECT_EQ(rows("chat_log"), lines);
    receive(frame(1024, R"([{"text":"Hört!"}])"));
    EXPECT_EQ(newest().text() + text("banner"), "Hört!Hört!");
    EXPECT_EQ(rows("club_chat_log"), 1);
}

TEST_F(ChatTest, ReadsOnAfterABadFrameAndReconnectsAfterABadStream) {
    enterChat();
    receive(frame(1022, 1, "Ida", "{") + frame(1022, 1) + line(1, "weiter", R"(,"cid":4)"));
    // Read right after the club line, because the login frame after the reconnect has to repeat
    // this time as its last field.
    const int clubLineTime = static_cast<int>(clock.wallTime());
    EXPECT_EQ(takeErrors().size(), 2U);
    // A negative length leaves no way to find the next frame, so the client gives up the
    // connection, and the intact line behind it is lost too.
    receive(field(-1) + line(1, "verloren"));
    EXPECT_EQ(newestLines(3), (Texts{" [Gilde]Ida：weiter", "Verbindung beendet...", kRetrying}));
    EXPECT_EQ(say("hallo?"), "");
    wait(5.1);
    EXPECT_EQ(written(), frame(4, 10500, 0, clubLineTime));

    // Nine bytes of a frame are left over when the connection drops. The new one must start
    // reading afresh, or the rest of this frame would be taken from the start of the next.
    receive(line(1, "halb").substr(0, 9));
    network.last().hangUp();
    wait(5.2);
    receive(line(1, "ganz"));
    EXPECT_EQ(newest().text(), "Ida：ganz");
}

TEST_F(ChatTest, FollowsTheSwitchAndEndsAtLogout) {
    // A 0 under this key means a chat that is off, so no connection is made. The three flips turn
    // it on, off and on.
    storage.set("disableChat", "0");
    enterChat();
    EXPECT_TRUE(network.peers.empty());
    for (int flip = 0; flip < 3; ++flip) {
        open("SoundInfo");
        tap("row_chat");
        tap("btn_save");
        wait(0.1);
    }
    EXPECT_EQ(texts("chat_log"),
              (Texts{"Die Chat Funktion wurde deaktiviert. Du kannst sie in den Einstellungen aktivieren.",
                     "Verbinde zum Server...", "Verbunden mit dem Server...", "Schließe Chat", "Verbindung beendet...",
                     "Verbinde zum Server...", "Verbunden mit dem Server..."}));
    get<Chat>().addToIgnoreList(10001);
    back();
    tap("btn_yes");
    EXPECT_TRUE(network.last().closedByClient);
    EXPECT_FALSE(get<Chat>().ignores(10001));
}

TEST_F(ChatTest, TapOnALineShowsTheRecentChattersWhoCanBeIgnored) {
    server.on("getChatRecent", R"([1,[{"uid":10013,"uname":"Ida","ulv":7,"ujob":2,"sex":2}]])");
    enterChat();
    tapNewest();
    EXPECT_EQ(toasts(), Texts{"Keine Themen"});
    for (int uid = 10001; uid <= 10013; ++uid) receive(line(uid, "hi"));
    const Vec2 spot = newest().windowBox().centre();
    client().drag(spot, spot + Vec2{20, 0});
    back();
    tapNewest();
    EXPECT_EQ(dialogs(), Texts{}) << "neither a drag nor a tap on an alert's veil counts";
    tap("btn_cancel");

    tapNewest();
    settle();
    EXPECT_EQ(server.sent("getChatRecent"),
              Texts{R"(["10013,10012,10011,10010,10009,10008,10007,10006,10005,10004,10003,10002"])"});
    EXPECT_EQ(texts("pnl_list"), (Texts{"Ida", "Lv.7"}));
    client().tapAt({30, spot.y});
    EXPECT_EQ(dialogs(), Texts{}) << "the closing tap must not open it again";

    // Ignoring 0 has no effect, so the line from uid 0 still shows, while text and voice from
    // 10013 are dropped. The name reads Ida because line() writes it for any uid.
    for (const int uid : {0, 10013}) get<Chat>().addToIgnoreList(uid);
    receive(line(0, "System") + line(10013, "weg") + frame(1025, 10013, 1, "Ida", R"({"time":1})"));
    EXPECT_EQ(newest().text(), "Ida：System");
}

TEST_F(ChatTest, LogIsBoundedKeepsTheReadersPlaceAndDrawsOnlyWhatIsSeen) {
    enterChat();
    std::string flood;
    for (int i = 1; i <= 510; ++i) flood += line(1, std::to_string(i));
    receive(flood);
    auto& log = static_cast<ListView&>(widget("chat_log"));
    EXPECT_EQ(rows("chat_log"), 500);
    EXPECT_NEAR(newest().windowBox().y, log.windowBox().y, 0.01);

    // With the reader in the middle, two new lines of different length push out the two oldest.
    // The scroll position must make up for the removed height; row 250 is far enough from the top
    // to survive, which keeps the reference valid.
    log.scrollTo(log.range() / 2);
    const Node& read = *log.children()[250];
    const double place = read.windowBox().y;
    receive(line(1, std::string(100, 'w')) + line(1, "noch eins"));
    EXPECT_NEAR(read.windowBox().y, place, 0.01);

    tap("btn_chat");
    receive(line(1, "ungelesen"));
    EXPECT_TRUE(shown("img_new_chat"));
    // Drawing settles what is pending, including the new-message mark. A further line in the
    // hidden log changes nothing visible and must not ask for another frame.
    app().director().draw();
    receive(line(1, "verborgen"));
    EXPECT_FALSE(app().director().needsDrawing());
}

/// Another whole client, on the servers of a test.
class Guest : public PlayTest {
public:
    // Shares the host's game backend and chat server but keeps its own client. The pointer into
    // the host means that the host must outlive the guest.
    explicit Guest(PlayTest& host) {
        server.backend = host.server.backend;
        tcp = &host.chatServer;
    }
    ~Guest() override { shutDown(); }

private:
    // googletest requires this override before the class can be created; the guest is driven by
    // calls and not run as a test.
    void TestBody() override {}
};

using ChatPlay = PlayTest;

TEST_F(ChatPlay, TwoPlayersWhoJoinAClubTalkInItsChannelUntilOneLeaves) {
    Guest guest(*this);
    const auto joinAndListen = [](PlayTest& player, const std::string& account) {
        player.stopFights();
        player.playAs(account);
        player.tap("btn_union");
        player.tap("item_list/#3/btn_join");
        player.tap("btn_yes");
        player.tap("btn_battle");
        if (player.isOpen("Guide")) player.tap("btn_close");
        player.tap("btn_chat");
        player.tap("button_chat_channel");
    };
    const auto say = [&](PlayTest& player, const std::string& words) {
        player.type("pnl_input", words);
        player.tap("btn_do_send");
        // Both clients are moved on, the listener to receive the words and the speaker to get past
        // the pause before the next post.
        for (PlayTest* each : std::initializer_list<PlayTest*>{this, &guest}) each->wait(11);
    };
    joinAndListen(*this, "veteran");
    joinAndListen(guest, "zwilling");
    ledger().nowchid = 0;
    say(*this, "Hallo");
    say(guest, "Servus");
    const Texts talk{" [Gilde]Veteran：Hallo", " [Gilde]Kastor：Servus"};
    EXPECT_EQ(texts("club_chat_log"), talk);
    EXPECT_EQ(guest.texts("club_chat_log"), talk);

    for (const char* button : {"btn_main", "btn_union", "btn_member", "btn_leave", "btn_yes", "btn_battle"}) {
        guest.tap(button);
    }
    say(*this, "Noch da?");
    EXPECT_EQ(texts("club_chat_log").back(), " [Gilde]Veteran：Noch da?");
    EXPECT_EQ(guest.texts("club_chat_log"), talk);
}

/// The stand-in's chat over real TCP. The second client is a bare socket that writes byte by byte.
class ChatOverTcp : public PlayTest {
protected:
    ChatOverTcp() {
        startStandin({"http://game.test", front->address()});
        tcp = &sockets;
    }

    void startRoom() {
        room.emplace(standin->world(), serverClock);
        front->start(*room, [](const std::function<void()>& work) { work(); });
    }
    void otherWrites(const std::string& bytes) {
        for (const char byte : bytes) other->send({&byte, 1});
    }
    // Collects across polls because a text can arrive in pieces, and gives up after 5000 tries of
    // at least a millisecond each. Whatever else was heard is discarded, so a later call cannot
    // find it.
    bool otherHears(const std::string& text) {
        std::string heard;
        for (int tries = 0; tries < 5000 && heard.find(text) == std::string::npos; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            heard += other->poll();
        }
        return heard.find(text) != std::string::npos;
    }
    std::string say(const std::string& words) {
        type("pnl_input", words);
        tap("btn_do_send");
        wait(1);
        return texts("chat_log").back();
    }

    const engine::VirtualClock serverClock{kStartTime};
    PatientNetwork sockets;
    std::unique_ptr<engine::Connection> other;
    std::optional<standin::ChatRoom> room;
    // Declared after the room and so destroyed before it, which ends the use of the room in time.
    // Port 0 lets the system pick a free one.
    std::optional<standin::ChatFront> front{0};
};

TEST_F(ChatOverTcp, TwoClientsTalkInBothChannelsAndComeBackAfterARestart) {
    // The room's thread reads the ledger, so no command may change it meanwhile.
    storage.set("disableChat", "0");
    stopFights();
    playAs("veteran");
    tap("btn_battle");
    tap("btn_chat");
    server.backend = {};
    const standin::Visitor twin(*standin, "zwilling");
    ledger().cid = twin.ledger().cid = 7;
    ledger().nowchid = 0;
    startRoom();
    get<Chat>().chatSetup(true);
    wait(1);
    EXPECT_EQ(texts("chat_log").back(), "Herold：Willkommen, Veteran!");

    other = sockets.connect("127.0.0.1", front->port());
    other->poll();
    const int uid = static_cast<int>(twin.uid);
    otherWrites(frame(4, uid, 0, 0) + frame(16, uid, post("Psst", R"(,"cid":7)")));
    ASSERT_TRUE(otherHears("Psst"));
    EXPECT_EQ(say("An alle"), "Veteran：An alle");
    EXPECT_TRUE(otherHears("An alle"));
    wait(10);
    tap("button_chat_channel");
    say("Unter uns");
    EXPECT_EQ(texts("club_chat_log"), (Texts{" [Gilde]Kastor：Psst", " [Gilde]Veteran：Unter uns"}));
    EXPECT_TRUE(otherHears("Unter uns"));

    // The old front goes before startRoom replaces the room it refers to. Keeping the port lets
    // the client's own retry find the new front.
    front.emplace(front->port());
    startRoom();
    wait(11);
    EXPECT_EQ(std::ranges::count(texts("chat_log"), kRetrying), 1);
    EXPECT_EQ(say("Wieder da"), " [Gilde]Veteran：Wieder da");
}

}  // namespace
}  // namespace game
