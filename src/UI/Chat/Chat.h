#pragma once

#include <optional>
#include <set>
#include <vector>

#include "Net/ChatConnection.h"
#include "UI/Chat/RichTextScroll.h"
#include "UI/UiModule.h"

namespace game {

/// The world chat and the club chat, in their panel on the battle screen.
class Chat : public UiModule, private ChatConnection::Listener {
public:
    using UiModule::UiModule;

    /// Wires the panel of the battle screen and connects, unless the chat is switched off.
    void init(const View& screen);
    /// Needs no widgets.
    void onLoginOut();
    void enterChat();
    void exitChat();

    /// Applies the `ChatSwitch`; does nothing outside a game.
    void chatSetup(bool on);

    /// The player has joined or founded a club or, with 0, left it.
    void updateClub(Int cid);
    /// Until the logout.
    void addToIgnoreList(Int uid) { state_.ignorelist.insert(uid); }
    bool ignores(Int uid) const { return uid != chat::kSystemUid && state_.ignorelist.contains(uid); }

private:
    struct Channel {
        void addToRecentUids(Int uid);

        RichTextScroll log;
        /// Newest first, with repeats.
        std::vector<Int> recentUids;
    };

    /// What lasts for one login.
    struct State {
        View ui;
        Channel world;
        Channel club;
        bool inClubChannel = false;
        Int myClubId = 0;
        Int clubRecentChatTS = 0;
        std::optional<double> lastSendTime;
        std::set<Int> ignorelist;
    };

    void doSendMsg();
    void switchChannel();
    void showChannel();
    void watchTaps(Channel& channel);
    Channel& curChannel() { return state_.inClubChannel ? state_.club : state_.world; }
    void notify(const char* text, Color color = engine::kBlack);

    void onConnected() override;
    void onClosed() override;
    void onFailure() override;
    void onMessage(const chat::Message& message) override;
    void receive(const chat::LoginReply& reply);
    void receive(const chat::ChatLine& line);
    void receive(const chat::ColoredLine& line);
    void receive(const chat::Broadcast& broadcast);
    void receive(const chat::VoiceLine& line);
    void showInWorld(const LogLine& line);
    void showInClub(const LogLine& line, Int sender);

    ChatConnection& connection() const { return get<ChatConnection>(); }
    double deviceTime() const;

    State state_;
};

}  // namespace game
