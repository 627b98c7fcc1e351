/*
 * Checks how loosely typed JSON values are read, copied and written, and how texts and doubles
 * become whole numbers.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "base/Value.h"

namespace game {
namespace {

TEST(Value, ReadsWhatServersSend) {
    const Value reply = Value::parse(R"([1, "12.5", {}, {"2": "b", "n": null}, "%s"])");
    // Positions count from 1, so this is the text "12.5", which is read as a number and rounded
    // up. Position 0 and those past the end are absent instead of throwing.
    EXPECT_EQ(reply.at(2).whole(), 13);
    EXPECT_TRUE(reply.at(3).elements().empty());
    EXPECT_EQ(reply.at(4).at(2).text(), "b");
    EXPECT_EQ(reply.at(4)["n"].wholeIfPresent(), std::nullopt);
    EXPECT_EQ(reply.at(5).num(), 0);
    EXPECT_TRUE(reply.at(0).absent());
    EXPECT_TRUE(reply.at(9)["x"].at(1).absent());
}

TEST(Value, CopiesAreIndependentAndWriteWholeNumbersBare) {
    Value original = Value::object({{"gold", 5'000'000'000}, {"rate", 0.5}});
    const Value copy = original;
    original.set("gold", "\xff");
    EXPECT_EQ(copy.dump(), R"({"gold":5000000000,"rate":0.5})");
    // A byte that is not valid UTF-8 is written as the replacement character.
    EXPECT_EQ(original.dump(), "{\"gold\":\"\uFFFD\",\"rate\":0.5}");
}

TEST(Value, RefusesBrokenAndBottomlessJson) {
    EXPECT_THROW(Value::parse("[1,"), std::runtime_error);
    // Nesting this deep must end in an absent value, not in an exhausted stack.
    EXPECT_TRUE(Value::parseOrAbsent(std::string(100000, '[') + std::string(100000, ']')).absent());
}

TEST(Numbers, EveryDoubleHasAWholeNumber) {
    // Here a half is rounded up, towards zero, while wholePart cuts the fraction off.
    EXPECT_EQ(toint(-2.5), -2);
    EXPECT_EQ(wholePart(-2.9), -2);
    EXPECT_EQ(toint(std::nan("")), 0);
    EXPECT_EQ(toint(1e300), kLargestWhole);
    EXPECT_EQ(tonum("nan"), 0);
    EXPECT_EQ(tonum(" 7 "), 7);
    EXPECT_EQ(tonum("7x"), 0);
}

}  // namespace
}  // namespace game
