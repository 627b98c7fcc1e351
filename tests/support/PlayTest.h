#pragma once

#include "standin/Character.h"
#include "standin/Server.h"
#include "tests/support/ClientTest.h"
#include "tests/support/InProcessChat.h"

namespace game {

/// The real client against the stand-in, in one process and on one clock. `server.on` still overrides a command.
class PlayTest : public ClientTest {
public:
    PlayTest();
    ~PlayTest() override;

    /// Plays from the start to the hub. A new account gets a warrior of that name; of "zwilling" the first character
    /// is taken.
    void playAs(const std::string& account = "veteran");
    /// Ends the endless fights after the one under way, so that the holdings stand still.
    void stopFights();
    /// Lets the fight under way, if any, be played to its end and credited.
    void finishFight();

    /// The server's side of the character being played.
    standin::Character& ledger() { return standin->character(account_); }
    /// Gold, gems, items and pieces are the same on both sides, once the fight under way is over.
    void expectHoldingsMatchLedger();
    /// The same without the items.
    void expectWealthMatches(const standin::Character& character);

    std::unique_ptr<standin::Server> standin;
    InProcessChat chatServer;

protected:
    void startStandin(const standin::Address& address);

private:
    std::string account_;
};

}  // namespace game
