#include <gmock/gmock.h>

#include <optional>

#include "engine/CurlHttp.h"
#include "standin/Call.h"
#include "standin/HttpFront.h"
#include "standin/World.h"
#include "tests/standin/Visitor.h"
#include "tests/support/TempFolder.h"

namespace standin {
namespace {

using testing::HasSubstr;
using testing::Not;

// Expects the payload, not the envelope around it, which has a status of its own.
Int statusOf(const Value& payload) {
    return payload.at(1).whole();
}

TEST_F(StandinTest, AKeyOpensOnlyItsOwnAccount) {
    const Visitor anna = newcomer("Anna");
    EXPECT_EQ(Visitor(server, "Anna", "falsch").loginReply.dump(), R"([0,"Benutzername oder Passwort ist falsch."])");
    EXPECT_EQ(Visitor(server, "Anna").send("login").at(3)["uname"].text(), "Anna");
    EXPECT_EQ(statusOf(anna.send("getBag")), kSuccess);

    Visitor thief = newcomer("Dieb");
    for (const Int uid : {anna.uid, Int{10001}, Int{0}}) {
        // The key stays the visitor's own and only the uid changes, so a valid key must not open
        // another account, nor uid 0.
        thief.uid = uid;
        EXPECT_EQ(statusOf(thief.send("getBag")), kRefused) << uid;
    }
    // This account has several characters, so the reply holds a list of them; the second entry is
    // read here.
    EXPECT_EQ(Visitor(server, "zwilling").loginReply.at(3).at(2).at(3)["uname"].text(), "Polluxa");
}

TEST_F(StandinTest, ACharacterIsCreatedOnceUnderAFreeShortName) {
    const Visitor visitor(server, "neu");
    EXPECT_EQ(statusOf(visitor.send("pve", {1})), kRefused);
    // Answer 1 means created, 2 turns down this name of eleven characters, and 3 covers several
    // other causes, among them the class 4.
    EXPECT_EQ(visitor.send("setUinfo", {1, "Elf Zeichen", 1}).whole(), 2);
    EXPECT_EQ(visitor.send("setUinfo", {1, "Sigrun", 1}).whole(), 3);
    EXPECT_EQ(visitor.send("setUinfo", {4, "Frei", 1}).whole(), 3);
    EXPECT_EQ(visitor.send("setUinfo", {3, visitor.send("getRandName").at(2), 2}).whole(), 1);
    // The class is valid here, yet the call fails because the character now exists. The ledger
    // must keep class and name from the call that succeeded.
    EXPECT_EQ(visitor.send("setUinfo", {1, "Frei", 1}).whole(), 3);
    EXPECT_EQ(visitor.ledger().ujob, kJobMage);
}

TEST_F(StandinTest, OnlyAHandlerThatReturnsChangesTheLedger) {
    // Changes the player, both kinds of state and a character named by uid before it fails, so
    // that each of these has to be undone.
    server.router().add("meddle", [](Call& call) {
        call.pay(kItemGold, 5);
        call.state("mine") = 1;
        call.worldState("ours") = 1;
        call.editPlayer(10001).mail = 1;
        if (call.text(1) == "throw") throw std::runtime_error("broken");
        require(call.text(1) != "refuse", "Nein.");
        return ok(call.successesToday("meddle"));
    });
    const Visitor veteran(server, "veteran");
    // Saved after the login, so that only the failing calls lie between the two states compared.
    const Value before = server.world().save();
    EXPECT_EQ(veteran.send("meddle", {"refuse"}).dump(), R"([0,"Nein."])");
    // A refusal travels in the payload, an exception in the envelope. envelope() is needed here
    // because send() would fail the test.
    EXPECT_EQ(veteran.envelope("meddle", {"throw"}).dump(), R"([0,"broken"])");
    EXPECT_EQ(statusOf(veteran.send("noSuchCommand")), kRefused);
    EXPECT_TRUE(server.world().save() == before);

    // The handler counts successes before its own, so the first call answers 0. The refused and
    // broken calls did not count, and a day later the count starts again.
    EXPECT_EQ(veteran.send("meddle").dump(), "[1,0]");
    EXPECT_EQ(veteran.send("meddle").dump(), "[1,1]");
    EXPECT_EQ(server.world().find(10001)->mail, 1);
    clock.advance(kDay);
    EXPECT_EQ(veteran.send("meddle").dump(), "[1,0]");
}

TEST_F(StandinTest, EssenceIsPaidFromTheItemBeforeTheReserve) {
    Character& ledger = newcomer("Anna").ledger();
    ledger.items[kItemEssence] = 10;
    ledger.s1 = 20;
    // Item and reserve hold 10 + 20 = 30, so 31 is too much. Both refused payments must leave the
    // amounts alone, or the sums below would be off.
    EXPECT_THROW(ledger.pay(kItemEssence, 31), Refusal);
    EXPECT_THROW(ledger.pay(kItemEssence, -1), Refusal);
    // Ten come from the item and the other five from the reserve, leaving 15 of 20.
    ledger.pay(kItemEssence, 15);
    EXPECT_EQ(ledger.items[kItemEssence], 0);
    EXPECT_EQ(ledger.s1, 15);
}

TEST_F(StandinTest, APieceIsSoldOnlyOnceItIsTakenOff) {
    const Visitor anna = newcomer("Anna");
    const Int weapon = anna.ledger().worn().front().eid;
    const Int power = anna.ledger().power();
    EXPECT_EQ(statusOf(anna.send("sellEquip", {weapon})), kRefused);
    EXPECT_EQ(statusOf(anna.send("setEquip", {weapon, kSlotRing})), kRefused);
    // Putting the weapon where it already is changes no power; an eid of 0 empties the slot.
    EXPECT_EQ(anna.send("setEquip", {weapon, kSlotWeapon}).at(3)["zhanli"].whole(), power);
    EXPECT_LT(anna.send("setEquip", {0, kSlotWeapon}).at(3)["zhanli"].whole(), power);

    const Int gold = anna.ledger().ucoin;
    const Int proceeds = anna.send("sellEquip", {weapon}).at(2).whole();
    EXPECT_GT(proceeds, 0);
    EXPECT_EQ(anna.ledger().ucoin, gold + proceeds);
    EXPECT_EQ(statusOf(anna.send("sellEquip", {weapon})), kRefused);
}

TEST_F(StandinTest, TheLedgerOutlivesTheServerAndHoldsNoSecret) {
    const TempFolder folder;
    const Settings settings{.dataDir = folder.path(), .tables = shippedTables()};
    // An optional, so that the server can be ended and started again on the same folder. It
    // rebuilds in the same storage, so the Visitor's pointer to the server stays valid after
    // emplace().
    std::optional<Server> lasting(std::in_place, clock, resources, settings);
    // The password holds characters that have a meaning in a form body, so it also tests the
    // encoding.
    const Visitor veteran(*lasting, "veteran", "Sesam&öffne=dich");
    veteran.send("pvequick", {1});
    const Value bag = veteran.send("getBag");
    const Value saved = lasting->world().save();

    lasting.emplace(clock, resources, settings);
    EXPECT_EQ(lasting->world().save().dump(), saved.dump());
    EXPECT_TRUE(veteran.send("getBag") == bag);
    EXPECT_THAT(folder.read("ledger.json"), Not(testing::AnyOf(HasSubstr("Sesam"), HasSubstr(veteran.key))));

    // A ledger that cannot be read must stop the start and stay on disk as it is, not be replaced
    // by a new one.
    folder.write("ledger.json", "{ torn");
    EXPECT_THROW(lasting.emplace(clock, resources, settings), std::runtime_error);
    EXPECT_EQ(folder.read("ledger.json"), "{ torn");
}

TEST_F(StandinTest, TheFrontCarriesQueriesAndLongBodies) {
    // Port 0 lets the system choose a free port; url() tells which address to use.
    HttpFront front(0);
    front.start(server);
    const auto post = [&](const std::string& target, const std::string& body) {
        engine::CurlHttp http;
        Value reply;
        http.post(front.url() + target, body,
                  [&](const engine::HttpResult& result) { reply = Value::parseOrAbsent(result.body); });
        while (http.inFlight() > 0) http.poll();
        return reply;
    };
    // The encoded recsid reads "12,0,0", and the server list must begin with index 12.
    const Value boot = post("/k73/serverconfig_dev.php?func=serverlist&ver=3.0.10&recsid=12%2C0%2C0", "");
    EXPECT_EQ(boot["currentVersion"].text(), "3.0.10");
    EXPECT_EQ(boot["serverlist"].at(1)["index"].whole(), 12);
    const std::string login = "&func=loginAccount&param=%5B%22local%22%2C%22a%22%2C%22b%22%5D";
    // The padding stands before the command, so a front that reads only the start of a long body
    // would miss func and param.
    EXPECT_EQ(statusOf(post("/game", "pad=" + std::string(20'000, 'x') + login).at(2)), kSuccess);
}

}  // namespace
}  // namespace standin
