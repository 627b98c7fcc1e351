/*
 * Pins down how a piece of equipment is strengthened, scored, ordered, named and described, and
 * how it travels inside an item stack. The tests share the small tables and one axe, whose numbers
 * recur in several of them: its score of 163 and old score of 68 reappear in the description.
 * Pieces are scored before they are described, since the text shows the scores.
 */
#include <gmock/gmock.h>

#include "Model/Colors.h"
#include "Model/EquipText.h"
#include "Model/Formulas.h"
#include "Model/ItemStack.h"
#include "tests/Model/SmallTables.h"

namespace game {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

class Equipment : public testing::Test {
protected:
    // Works on a copy, so the shared axe itself stays unscored.
    EquipRecord scored(EquipRecord piece) const {
        updateEquipInfo(config, piece);
        return piece;
    }

    std::string description(const EquipRecord& piece, const EquipDetailOptions& options = {}) const {
        std::string text;
        for (const engine::TextRun& run : equipDetailRuns(config, scored(piece), options)) text += run.text;
        return text;
    }

    const ConfigData config = smallTables();
    // Strength comes twice in the attribute string and adds up to 12. Of the 47 in the second
    // attribute, 40 come from the gem in the second socket. The third gem lies beyond the two open
    // sockets and does not count.
    EquipRecord axe = EquipRecord::from(Value::parse(R"({"eid": "9", "ceid": 1002, "etype": 1, "star": 4, "uplv": 5,
        "ejob": 1, "p1": 10, "p1value": 10, "p2": 11, "p2value": "20", "pstr": "1|5,2|47,1|7", "sock": 2,
        "gemstr": "0,205,205", "encp": 14, "enclv": 3})"));
};

// At quality 4 the first five levels give 10 % each and the next five 15 %, so level 6 makes 1000
// into 1650. Over 25 levels that is 50 + 75 + 100 + 125 + 150 = 500 %, hence 6000. Quality 0
// starts at 2 % and reaches 100 %, and the unknown quality 9 gains nothing.
TEST_F(Equipment, StrengtheningGainsMoreAfterEveryFifthLevel) {
    const struct {
        Int star, uplv, value;
    } cases[]{{4, 0, 1000}, {4, 5, 1500}, {4, 6, 1650}, {4, 25, 6000}, {0, 25, 2000}, {9, 25, 1000}};
    for (const auto& [star, uplv, value] : cases)
        EXPECT_EQ(getRealPvalue(1000, star, uplv), value) << star << " " << uplv;
}

// The gain depends on quality and strengthening alone. Between item levels 100 and 105 the essence
// rises by almost a third while the gain stays at 15 %.
TEST_F(Equipment, StrengtheningCostsFollowQualityLevelAndSlot) {
    const struct {
        Int star, uplv, level, slot, essence, gain;
    } cases[]{{4, 0, 40, kSlotWeapon, 49, 10},
              {0, 0, 40, kSlotHelmet, 2, 2},
              {4, 5, 100, kSlotRing, 315, 15},
              {4, 5, 105, kSlotRing, 414, 15}};
    for (const auto& expected : cases) {
        const EquipUpInfo info = getEquipUpInfo(expected.star, expected.uplv, expected.level, expected.slot);
        EXPECT_EQ(info.essence, expected.essence);
        EXPECT_EQ(info.gainPercent, expected.gain);
    }
}

TEST_F(Equipment, TheOldScoreLeavesOutStrengtheningAndGems) {
    // Five levels turn 10 and 20 into 15 and 30, and attribute points count double, which makes
    // 163. The old score uses the plain values and leaves out the gem's 40, which makes 68.
    EXPECT_EQ(scored(axe).score, 15 + 30 + 2 * (12 + 47));
    EXPECT_EQ(scored(axe).oldscore, 10 + 20 + 2 * (12 + 7));
    // HP counts a tenth. The second value has no property beside it and adds nothing.
    EXPECT_EQ(scored({.p1 = kPropHp, .p1value = 500, .p2value = 77}).score, 50);
}

// All pairs are compared in both directions, and each piece with itself, because sorting needs a
// strict order. The piece without a template comes last.
TEST_F(Equipment, IsOrderedByScoreThenArtifactThenLevel) {
    const std::vector<EquipRecord> bestFirst{{.ceid = 1001, .score = 2},
                                             {.ceid = 1001, .advp = 14, .score = 1},
                                             {.ceid = 1002, .score = 1},
                                             {.ceid = 1001, .score = 1},
                                             {.ceid = 5, .score = 1}};
    for (std::size_t a = 0; a < bestFirst.size(); ++a) {
        for (std::size_t b = 0; b < bestFirst.size(); ++b) {
            EXPECT_EQ(equipCompare(config, bestFirst[a], bestFirst[b]), a < b) << a << " " << b;
        }
    }
}

// The level shown is rounded down to a multiple of five but is at least 1, so 3 gives Lv1 and 37
// gives Lv35.
TEST_F(Equipment, IsNamedByItsTemplate) {
    EXPECT_EQ(getEquipName(config, {.ceid = 1001}), "Lv1 Dolch");
    EXPECT_EQ(getEquipName(config, {.ceid = 5, .uplv = 2}), "Falsche Ausrüstung");
}

// The additional points are the difference of the scores, 163 - 68 = 95. The third enchantment
// value, 250, means 2.5 % and is written without its fraction.
TEST_F(Equipment, IsDescribedRunByRun) {
    const engine::TextRuns expected{
        {"Lv35 Axt+5\n", 30, UICommon::OrangeE},
        {"Nur Krieger.\n", 20, {255, 255, 0}},
        {"Anfangspunkte: 68\n", 20, {0, 204, 255}},
        {"Zusätzliche Punkte: 95\n", 20, {255, 0, 255}},
        {"Schaden: 15 - 30\n", 25, UICommon::White},
        {"STR +12\nBEW +47\n", 20, UICommon::OrangeE},
        {"Aktuelle Verzauberung: Wucht+2%\n", 20, UICommon::PurpleE},
        {"Smaragd BEW +40\n", 20, {245, 3, 247}},
    };
    EXPECT_EQ(equipDetailRuns(config, scored(axe), {.showGems = true}), expected);
    EXPECT_THAT(description(axe, {.splitGems = true}), HasSubstr("30\nSTR +12\nBEW +7 [Smaragd +40]\nAktuelle"));
    // At level 25 the text says that no more is possible, and without an enchantment the leftover
    // level 2 is ignored.
    EXPECT_EQ(description({.ceid = 1001, .uplv = 25, .p1 = 1, .encp = kNoEnchantment, .enclv = 2}),
              "Lv1 Dolch+25\nKann nicht mehr erweitern!\nAnfangspunkte: 0\nSTR +0\nDerzeitge Verzauberung: Keine\n");
}

// An advp of 46014 holds two properties, 46 and 14. Rank 3 multiplies the 4 % of property 14 to 12
// % and the 8 of property 46 to 24. Without a set level no set lines appear. Otherwise the active
// step and the next one are shown, and a set level of 7 counts as 3.
TEST_F(Equipment, AnArtifactTellsHowMuchOfItIsActive) {
    const struct {
        Int advp;
        std::optional<Int> setLevel;
        std::string lines;
    } cases[]{
        {14, std::nullopt, ""},
        {14, 0, "Schaden +4.0% [Alle Ausrüstungen ausgestattet + 1 um zu aktivieren]\n"},
        {14, 1,
         "Schaden +4.0% [Alle Ausrüstungen ausgestattet + 1  aktiviert]\n"
         "Schaden +8.0% [Alle Ausrüstungen ausgestattet + 2 um zu aktivieren]\n"},
        {46014, 7,
         "Durchschlag +24\nSchaden +12.0% [Alle Ausrüstungen ausgestattet + 3  aktiviert]\n"
         "Durchschlag +24 [Alle Ausrüstungen ausgestattet + 3  aktiviert]\nBereits auf bester Stufe\n"},
    };
    for (const auto& [advp, setLevel, lines] : cases) {
        EXPECT_THAT(description({.advp = advp, .advlv = 3}, {.setLevel = setLevel}),
                    EndsWith("T3 Artefakt: \nSchaden +12.0%\n" + lines + "Derzeitge Verzauberung: Keine\n"));
    }
}

// The stacks go through JSON text and back. The count exceeds 32 bits, and a preview must not come
// back as a real piece.
TEST_F(Equipment, AStackTellsCountsPiecesAndPreviewsApart) {
    const Value sent = toValue(
        {{kItemGold, 5'000'000'000}, ItemStack::of(axe), ItemStack::of(EquipPreview{.eid = 1002, .pcount = 3})});
    const std::vector<ItemStack> stacks = Value::parse(sent.dump()).records<ItemStack>();

    ASSERT_EQ(stacks.size(), 3U);
    EXPECT_EQ(stacks[0].count, 5'000'000'000);
    EXPECT_EQ(stacks[1].equip.value().eid, 9);
    EXPECT_EQ(stacks[2].preview.value().pcount, 3);
    EXPECT_FALSE(stacks[2].equip);
    EXPECT_EQ(toValue(stacks), sent);
}

}  // namespace
}  // namespace game
