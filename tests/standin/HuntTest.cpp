#include "Model/ItemStack.h"
#include "standin/Calendar.h"
#include "tests/standin/Visitor.h"

namespace standin {
namespace {

/// What a character holds, changed by the rules by which the client credits a record.
struct Holdings {
    explicit Holdings(const Character& ledger)
        : counts(ledger.items), reserve(ledger.s1), seniorExp(ledger.seniorexp), pieces(std::ssize(ledger.equips)) {
        // These three are read through count() and entered under their ids, so that every credit
        // can go to the same map.
        for (const Int id : {kItemGold, kItemGems, kItemExperience}) counts[id] = ledger.count(id);
    }

    void creditChest(const Value& chest) {
        // Without a boxitem nothing was opened, so nothing is used up either.
        if (chest["boxitem"].whole() == 0) return;
        // The item spent has the box's number less 10: box 21 takes one of item 11.
        --counts[chest["box"].whole() - 10];
        counts[chest["boxitem"].whole()] += chest["boxcount"].whole();
    }

    void creditFight(const Value& record) {
        const Value& log = record["log"];
        // Only result 1, a win, brings anything in. Positions in a Value list count from 1.
        if (log.at(1).whole() != 1) return;
        counts[kItemExperience] += log.at(4).whole();
        counts[kItemGold] += log.at(5).whole();
        counts[kItemEssence] += log.at(7).whole();
        counts[kItemGems] += log.at(8).whole();
        seniorExp += log.at(10).whole();
        // Only a drop whose first field is 1 adds a piece, but fields 3 and 4 are credited for
        // every drop. What a drop yields goes to the reserve, while the essence of the fight
        // itself goes to the item.
        for (const Value& drop : log.at(6).elements()) {
            pieces += drop.at(1).whole() == 1 ? 1 : 0;
            counts[kItemGold] += drop.at(3).whole();
            reserve += drop.at(4).whole();
        }
        for (const ItemStack& stack : log.at(9).records<ItemStack>()) counts[stack.itemid] += stack.count;
        creditChest(record);
    }

    // The summary of many fights names its fields instead of numbering them, and lists its chests
    // under "boxs".
    void creditReport(const Value& record) {
        const Value& log = record["log"];
        counts[kItemExperience] += log["addexp"].whole();
        counts[kItemGold] += log["addcoin"].whole();
        counts[kItemEssence] += log["adds1"].whole();
        seniorExp += log["addseniorexp"].whole();
        pieces += log["equips"].size();
        for (const Value& chest : record["boxs"].elements()) creditChest(chest);
    }

    // Maps are compared entry by entry, so an item with count 0 differs from an item that has no
    // entry.
    bool operator==(const Holdings&) const = default;

    std::map<Int, Int> counts;
    Int reserve;
    Int seniorExp;
    Int pieces;
};

/// Plays a log back and tells whether the own and the enemy side still stand.
std::pair<bool, bool> survivors(const Value& log) {
    std::map<Int, Int> most;
    for (const Int side : {1, 2}) {
        // Fighters are numbered by side and place: 10 and 11 on the own side, 20 to 22 among the
        // enemies.
        Int role = side * 10;
        for (const Value& fighter : log.at(2).at(side).elements()) most[role++] = fighter["hp"].whole();
    }
    std::map<Int, Int> hp = most;
    for (const Value& turn : log.at(3).elements()) {
        for (const Value& entry : turn.elements()) {
            for (const Value& action : entry["log"].elements()) {
                const std::vector<Int> fields = splitWholes(action.text());
                // Whoever acts must still be standing at that moment, which also checks the order
                // of the log.
                EXPECT_GT(hp.at(fields.at(1)), 0) << action.text();
                // Such an action changes no hit points.
                if (fields[0] == 1001) continue;
                Int& left = hp.at(fields.at(3));
                // Kind 4 heals up to the starting value, other kinds hurt. With 30 of 100 left and
                // an amount of 90, healing gives 100 and a hit gives -60; zero or less counts as
                // fallen.
                left = std::min(left + (fields.at(4) == 4 ? fields.at(5) : -fields.at(5)), most[fields[3]]);
            }
        }
    }
    // A place nobody filled reads as 0 through operator[] and so counts as fallen.
    return {hp[10] > 0 || hp[11] > 0, hp[20] > 0 || hp[21] > 0 || hp[22] > 0};
}

TEST_F(StandinTest, FightsBookWhatTheirRecordsTell) {
    const Visitor veteran(server, "veteran");
    veteran.send("setAutoSell", {2});
    const Int mid = veteran.ledger().umid;
    Holdings expected(veteran.ledger());
    for (int round = 0; round < 60; ++round) {
        // Rounds 14, 29, 44 and 59 fight with "pvb", the others with "pve".
        const Value record = veteran.send(round % 15 == 14 ? "pvb" : "pve", {mid}).at(2);
        const Int result = record["log"].at(1).whole();
        // Result 1 leaves only the own side standing, 0 only the enemy; with any other result both
        // must stand.
        EXPECT_EQ(survivors(record["log"]), std::pair(result != 0, result != 1));
        expected.creditFight(record);
    }
    expected.creditFight(veteran.send("pvbQuick", {1}).at(2));
    expected.creditReport(veteran.send("pvequick", {mid}).at(2));
    // The credits above never take gems away, so the 30 spent during these calls are taken off by
    // hand.
    expected.counts[kItemGems] -= 30;
    EXPECT_GT(expected.reserve, 0);
    EXPECT_TRUE(Holdings(veteran.ledger()) == expected);
}

TEST_F(StandinTest, TimeAwayIsReportedAndBookedOnce) {
    const Visitor anna = newcomer("Anna");
    anna.send("login");
    EXPECT_EQ(anna.send("pve", {1}).at(2)["type"].text(), "pve");
    clock.advance(3 * kHour);
    anna.send("login");

    // Copied after the login: had the login already booked the time away, crediting the report
    // again would make the two differ.
    Holdings expected(anna.ledger());
    const Value record = anna.send("pve", {1}).at(2);
    EXPECT_EQ(record["type"].text(), "rework");
    EXPECT_EQ(record["log"]["offlinetime"].whole(), 3 * kHour);
    expected.creditReport(record);
    EXPECT_TRUE(Holdings(anna.ledger()) == expected);
    EXPECT_EQ(anna.ledger().freeBagSlots(), 0);
    // The next request brings an ordinary fight, so the report comes only once.
    EXPECT_EQ(anna.send("pve", {1}).at(2)["type"].text(), "pve");
}

TEST_F(StandinTest, EveryClassLevelsUpAndOpensTheSecondMapWithinMinutes) {
    for (const auto& [job, name] : ConfigData::cfg_jobs) {
        const Visitor player = newcomer(std::string(name), job);
        EXPECT_EQ(player.send("pve", {2}).at(1).whole(), 0);
        Int seconds = 0;
        // Adds up the battle times from the records plus 2 seconds a fight; the test's clock does
        // not move. The sum carries over, so the second call goes on from about 90 to 300 seconds.
        const auto playUntil = [&](Int end) {
            while (seconds < end) seconds += player.send("pve", {1}).at(2)["battletime"].whole() + 2;
        };
        playUntil(90);
        EXPECT_GE(player.ledger().ulv, 2) << name;
        playUntil(5 * kMinute);
        // A fight can be lost, so up to three are tried; a changed umid shows that one was won.
        for (int attempt = 0; attempt < 3 && player.ledger().umid == 1; ++attempt) player.send("pvb", {1});
        EXPECT_EQ(player.send("pve", {2}).at(1).whole(), 1) << name;
    }
}

}  // namespace
}  // namespace standin
