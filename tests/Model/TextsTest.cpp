/*
 * Pins down the texts that the model writes for times, versions, properties and titles, together
 * with the fallbacks for values it does not know. It also checks that rich text from a server is
 * read leniently, with faulty entries dropped or replaced by defaults.
 */
#include <gtest/gtest.h>

#include "Model/Colors.h"
#include "Model/Portraits.h"
#include "Model/Properties.h"
#include "Model/Quality.h"
#include "Model/TextRunList.h"
#include "Model/TimeFormats.h"
#include "Model/Version.h"
#include "tests/Model/SmallTables.h"

namespace game {
namespace {

// Hours are not wrapped into days, so 360000 seconds are 100 hours. In timeFormat a zero minute is
// left out but the seconds stay. timeFormatMin cuts to whole minutes and shows negative times as
// 0M. From five days on, timeAgoStr gives one fixed text, and 1e300 makes sure that a time too
// large for an integer gets there too.
TEST(ModelTexts, TimesAreWrittenInFourFormats) {
    const struct {
        std::string (*format)(double);
        double seconds;
        const char* text;
    } cases[]{
        {timeFormatNumber, 3725, "01:02:05"},
        {timeFormatNumber, 360000, "100:00:00"},
        {timeFormatNumber, -59, "-00:00:59"},
        {timeFormat, 3723, "1H 2M 3S"},
        {timeFormat, 3600, "1H 0S"},
        {timeFormat, -45, "-45S"},
        {timeFormatMin, 93785, "1D2H 3M "},
        {timeFormatMin, 86400, "1D"},
        {timeFormatMin, 59.9, "0M"},
        {timeFormatMin, -300, "0M"},
        {timeAgoStr, 0.2, "1Sekunden bevor"},
        {timeAgoStr, 3599, "59Minuten bevor"},
        {timeAgoStr, 86340, "23Stunden vorher"},
        {timeAgoStr, 431999, "4Tage zuvor"},
        {timeAgoStr, 432000, "For 5 T"},
        {timeAgoStr, 1e300, "For 5 T"},
    };
    for (const auto& [format, seconds, text] : cases) EXPECT_EQ(format(seconds), text) << seconds;
}

// 20905 is read as 2, 09 and 05, and the parts lose their leading zeros.
TEST(ModelTexts, AVersionNumberHasTwoDigitsForEachPart) {
    EXPECT_EQ(vernumToVersion(30010), "3.0.10");
    EXPECT_EQ(vernumToVersion(20905), "2.9.5");
}

TEST(ModelTexts, PropertiesAreWrittenByTheirType) {
    const ConfigData config = smallTables();
    // Values of this type are hundredths of a percent, so 1234 is 12.34 % and is shown with one
    // decimal.
    EXPECT_EQ(getPropStr(config, 14, 1234), "Schaden +12.3%");
    EXPECT_EQ(getPropStr2(config, 1, -7.9), "-7");
    EXPECT_EQ(getPropStr3(config, 14, 500), "5.0%");
    // The two strength entries add up to 12 and come first, as the order follows the property id.
    // The empty entry, the one without an id, the unknown 99 and property 50 are skipped.
    EXPECT_EQ(itemPropTableToText2(config, PropTable::parse("2|1,,|4,50|3,99|1,1|5,1|7")), "STR +12\nBEW +1\n");
}

TEST(ModelTexts, UnknownQualitiesTitlesAndClassesHaveAFallback) {
    const ConfigData config = smallTables();
    EXPECT_EQ(starToText(5), "Unbekannte Farbe5");
    EXPECT_EQ(starToColor(5), UICommon::Red);
    EXPECT_EQ(getChengHao(config, 1).badge, "res/ui/images/img_275.png");
    EXPECT_EQ(getChengHao(config, 2).row, nullptr);
    EXPECT_EQ(getChengHao(config, 2).color, UICommon::BlueE);
    EXPECT_EQ(getUserHeadImg(1, 0), "res/hero/hero_006.png");
    EXPECT_EQ(getUserHeadImg(4, 1), "");
}

// Colours are clamped, so 300 becomes 255 and -1 becomes 0. Entries without a text are dropped, a
// negative size becomes 25, and a colour with only two numbers becomes black. Input that is no
// array gives no runs instead of an error.
TEST(ModelTexts, ServerRichTextIsReadFromAnArrayOrItsText) {
    const char* json = R"([{"text": "Neu", "size": 30, "color": [300, -1, 7]}, {"size": 9}, "lose",
                           {"text": 12, "size": -3, "color": [1, 2]}])";
    const engine::TextRuns expected{{"Neu", 30, {255, 0, 7}}, {"12", 25, engine::kBlack}};
    EXPECT_EQ(readTextRunList(json), expected);
    EXPECT_EQ(readTextRunList(Value::parse(json)), expected);
    for (const Value& carrier : {Value(), Value(""), Value("RTE('x')"), Value(R"({"1": {"text": "x"}})"), Value(7)}) {
        EXPECT_TRUE(readTextRunList(carrier).empty()) << carrier.dump();
    }
}

}  // namespace
}  // namespace game
