#include "tests/support/PlayTest.h"

#include <map>

#include "UI/Battle/BattleLoop.h"
#include "engine/Resources.h"
#include "tests/standin/Visitor.h"

namespace game {
namespace {

/// Essence is compared as it is shown: the item and `s1` together.
std::map<Int, Int> countsOf(std::map<Int, Int> items, Int looseEssence) {
    // With 5 of the item and 3 loose the entry becomes 8. The access also creates a missing entry,
    // which the next line removes if it is zero, so "none" and "zero" compare equal.
    items[kItemEssence] += looseEssence;
    std::erase_if(items, [](const auto& entry) { return entry.second == 0; });
    return items;
}

/// Only what the other side lacks, to keep a failure readable.
Texts piecesOnlyIn(const std::map<Int, EquipRecord>& pieces, const std::map<Int, EquipRecord>& others) {
    Texts records;
    for (const auto& [eid, piece] : pieces) {
        const auto other = others.find(eid);
        if (other == others.end() || other->second.toValue() != piece.toValue())
            records.push_back(piece.toValue().dump());
    }
    return records;
}

}  // namespace

PlayTest::PlayTest() {
    startStandin({"http://game.test", "chat.test:7000"});
    tcp = &chatServer;
    server.backend = [this](const std::string& path, const std::string& query, const std::string& body) {
        return standin->handle(path, query, body);
    };
}

PlayTest::~PlayTest() = default;

void PlayTest::startStandin(const standin::Address& address) {
    engine::Resources unused({});
    standin = std::make_unique<standin::Server>(
        clock, unused, standin::Settings{.address = address, .tables = standin::shippedTables()});
    // The room needs the new server's world, so it is started after the server.
    chatServer.start(standin->world(), clock);
}

void PlayTest::playAs(const std::string& account) {
    account_ = account;
    reachLoginScreen();
    logIn(account);
    if (isOpen("ChoseAccounts")) tap("btn_accounts1");
    // This dialog means the account has no character yet: one is created under the account's name.
    if (isOpen("InfoDialog")) {
        tap("btn_close");
        tap("btn_01");
        type("pnl_username", account);
        tap("btn_start");
    }
    reachHub();
}

void PlayTest::stopFights() {
    // Holding comes first: the next fight's request then stays unanswered and the loop comes to
    // rest after the current one.
    server.hold("pve");
    if (!account_.empty()) finishFight();
}

void PlayTest::finishFight() {
    while (get<BattleLoop>().isPlaying()) wait(1);
}

void PlayTest::expectHoldingsMatchLedger() {
    finishFight();
    expectWealthMatches(ledger());
    EXPECT_EQ(countsOf(user().userItems, user().s1), countsOf(ledger().items, ledger().s1));
}

void PlayTest::expectWealthMatches(const standin::Character& character) {
    EXPECT_EQ(user().ucoin, character.ucoin) << "gold";
    EXPECT_EQ(user().ug, character.ug) << "gems";
    // Compared in both directions, so a piece missing on either side shows up; a piece with
    // differing fields appears in both lists.
    EXPECT_EQ(piecesOnlyIn(user().userEquips, character.equips), piecesOnlyIn(character.equips, user().userEquips));
}

}  // namespace game
