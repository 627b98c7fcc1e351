/*
 * Runs the chat panel and stands between it and the chat connection. Typed text is cleaned,
 * checked and sent as a frame; what arrives comes in through onMessage, is turned into a log line
 * and is appended to the world log, and to the club log too if it carries a club id. All of it
 * works on one state that init builds and onLoginOut empties, so init has to run before the panel
 * is used.
 */
#include "UI/Chat/Chat.h"

#include "Model/User.h"
#include "UI/Battle/BattleUI.h"
#include "UI/BroadcastBanner.h"
#include "UI/Chat/ChatLines.h"
#include "UI/Chat/ChatSwitch.h"
#include "UI/Common/TapListener.h"
#include "UI/Common/Widgets.h"
#include "UI/Dialog/Social/ChatRecent.h"
#include "UI/DialogManager.h"
#include "base/Log.h"
#include "base/Settings.h"
#include "engine/Clock.h"

namespace game {
namespace {

constexpr const char* kNoClub = "Chat deaktiviert oder nicht in einer Gilde.";
constexpr const char* kWorldTitle = "Welt Chat";
constexpr const char* kClubTitle = "Gildenchat";
constexpr double kSendPauseSeconds = 10;
constexpr std::size_t kMostRecentUids = 12;

std::string without(std::string text, std::string_view unwanted) {
    // The search goes on at the cut, so neighbours are found as well: a\"\"b becomes ab.
    for (auto at = text.find(unwanted); at != std::string::npos; at = text.find(unwanted, at)) {
        text.erase(at, unwanted.size());
    }
    return text;
}

}  // namespace

void Chat::Channel::addToRecentUids(Int uid) {
    recentUids.insert(recentUids.begin(), uid);
    // One uid comes in per call, so dropping one is enough. Repeats count towards the 12.
    if (recentUids.size() > kMostRecentUids) recentUids.pop_back();
}

void Chat::init(const View& screen) {
    // Comes first, because the notices below are written to the world log and chatSetup does
    // nothing without a view. It also drops the ignore list and club id of an earlier login.
    state_ = {.ui = screen,
              .world = {RichTextScroll(screen.list("chat_log"))},
              .club = {RichTextScroll(screen.list("club_chat_log"))}};
    onTap(screen["btn_do_send"], [this] { doSendMsg(); });
    screen.field("edit_chat").setEventHandler([this](TextField::Event event) {
        if (event == TextField::Event::Done) doSendMsg();
    });
    onTap(screen["button_chat_channel"], [this] { switchChannel(); });
    // The listeners keep a reference to the channel. It stays valid because assigning a new state
    // replaces the contents of the channels but not their place.
    watchTaps(state_.world);
    watchTaps(state_.club);

    // Has to precede isOn, so that a player who has never chosen counts as on.
    get<ChatSwitch>().storeDefault();
    const bool on = get<ChatSwitch>().isOn();
    if (!on) notify("Die Chat Funktion wurde deaktiviert. Du kannst sie in den Einstellungen aktivieren.");
    chatSetup(on);
}

void Chat::onLoginOut() {
    connection().close();
    // With the view gone, chatSetup does nothing until the next init.
    state_ = {};
}

void Chat::chatSetup(bool on) {
    // Asking for the state the connection already has is ignored, so neither notice is repeated.
    if (!state_.ui || on == connection().isOpen()) return;
    if (on) {
        notify("Verbinde zum Server...");
        connection().open(user().server ? user().server->chatserver : "", *this);
    } else {
        notify("Schließe Chat");
        connection().close();
        onClosed();
    }
}

void Chat::updateClub(Int cid) {
    state_.myClubId = cid;
    // This time is sent with the next login frame, and that of the old club must not go out for
    // the new one.
    state_.clubRecentChatTS = 0;
    connection().sendData(chat::clubChangeFrame(user().uid, cid));
}

// The panel.

void Chat::enterChat() {
    state_.ui["pnl_chat"].setVisible(true);
    showChannel();
}

void Chat::exitChat() {
    state_.ui["pnl_chat"].setVisible(false);
}

void Chat::switchChannel() {
    // Only the way into the club channel needs a club. The way back stays open, even if the player
    // left the club while its log was showing.
    if (!state_.inClubChannel && state_.myClubId == 0) return toast(kNoClub);
    state_.inClubChannel = !state_.inClubChannel;
    showChannel();
}

void Chat::showChannel() {
    const bool club = state_.inClubChannel;
    UICommon::setVisible(state_.world.log.view(), !club);
    UICommon::setVisible(state_.club.log.view(), club);
    state_.ui.label("lbl_map").setText(club ? kClubTitle : kWorldTitle);
    // The button names the channel it leads to, the label above the one that is showing.
    state_.ui.button("button_chat_channel").setTitle(club ? kWorldTitle : kClubTitle);
}

void Chat::watchTaps(Channel& channel) {
    ui_add_click_listener2(channel.log.view(), state_.ui["btn_say"], [this, &channel](const Gesture& gesture) {
        // Each log has its own listener, and this test leaves just the one whose log is on screen.
        if (gesture.kind != Gesture::Kind::Tap || !channel.log.view().shown()) return;
        cclog("setTouchTarget touch local: {}, {}", gesture.point.x, gesture.point.y);
        if (!channel.log.showsLineAt(gesture.point) || !get<DialogManager>().getVisibleDialogs().empty()) return;
        if (channel.recentUids.empty()) return toast("Keine Themen");
        showDialog<ChatRecent>(channel.recentUids);
    });
}

void Chat::doSendMsg() {
    TextField& editBox = state_.ui.field("edit_chat");
    // Takes out the two characters backslash and n, and double quotes. A text of nothing else ends
    // up empty and is not sent.
    const std::string text = without(without(editBox.value(), "\\n"), "\"");
    if (text.empty() || !connection().connected()) return;
    // Without a club id the server would take it for a line to the whole world.
    if (state_.inClubChannel && state_.myClubId == 0) return toast(kNoClub);

    // The steady clock keeps a change of the device's time from altering the pause. After a
    // message at 100 s, one at 110 s is still refused and one at 110.5 s goes out. A refused text
    // stays in the field.
    const double now = get<engine::Clock>().steadyTime();
    if (state_.lastSendTime && now - *state_.lastSendTime <= kSendPauseSeconds) {
        return curChannel().log.appendText(
            {.runs = {RTE("Bitte warte einige Sekunden bevor Du eine andere Nachricht schickst...")}});
    }
    const chat::Post post{.content = {text}, .chid = user().uCheng, .cid = state_.inClubChannel ? state_.myClubId : 0};
    connection().sendData(chat::textPostFrame(user().uid, post));
    editBox.setValue("");
    state_.lastSendTime = now;
}

void Chat::notify(const char* text, Color color) {
    // Notices go to the world log even while the club log is showing.
    state_.world.log.appendText({.runs = {{.text = text, .color = color}}});
}

// What the connection reports.

void Chat::onConnected() {
    notify("Verbunden mit dem Server...", kChatGreen);
    // The last value is the time of the latest club line shown in this login, or 0 if there was
    // none since the club changed.
    connection().sendData(chat::loginFrame(user().uid, get<Settings>().chatClientConstant, state_.clubRecentChatTS));
}

void Chat::onClosed() {
    notify("Verbindung beendet...");
}

void Chat::onFailure() {
    notify("Netzwerkfehler, versuche Verbindung wieder aufzubauen...");
}

void Chat::onMessage(const chat::Message& message) {
    // The type held in the message picks the overload, so a new kind of message needs a receive
    // that accepts it before this compiles.
    std::visit([this](const auto& content) { receive(content); }, message);
}

void Chat::receive(const chat::LoginReply& reply) {
    cclog("chat login: {}", reply.status);
    state_.myClubId = reply.cid;
}

void Chat::receive(const chat::ChatLine& line) {
    if (ignores(line.sender.uid)) return;
    const LogLine entry = logLineOf(tables(), line, deviceTime());
    // A club line appears in both logs. In the world log its club tag tells it apart.
    if (line.post.cid != 0) showInClub(entry, line.sender.uid);
    showInWorld(entry);
    state_.world.addToRecentUids(line.sender.uid);
}

void Chat::receive(const chat::ColoredLine& line) {
    showInWorld(logLineOf(line));
    state_.world.addToRecentUids(line.sender.uid);
}

void Chat::receive(const chat::Broadcast& broadcast) {
    showInWorld({.runs = broadcast.runs});
    get<BroadcastBanner>().showSystemBroadcast(broadcast.runs);
}

void Chat::receive(const chat::VoiceLine& line) {
    if (ignores(line.sender.uid)) return;
    const LogLine entry = logLineOf(tables(), line);
    if (line.post.cid != 0) showInClub(entry, line.sender.uid);
    showInWorld(entry);
}

void Chat::showInWorld(const LogLine& line) {
    state_.world.log.appendText(line);
    // Club lines pass through here as well, so the battle screen is told once per line and not
    // twice.
    get<BattleUI>().showNewChatMessage();
}

void Chat::showInClub(const LogLine& line, Int sender) {
    state_.club.log.appendText(line);
    state_.club.addToRecentUids(sender);
    state_.clubRecentChatTS = floorOf(deviceTime());
}

double Chat::deviceTime() const {
    return get<engine::Clock>().wallTime();
}

}  // namespace game
