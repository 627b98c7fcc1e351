/*
 * Checks the small markup of the help and guide pages, first on handwritten text and then on the
 * shipped pages, so that a typing mistake in a page fails here.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "Model/Colors.h"
#include "Model/Guides.h"
#include "Model/PageText.h"
#include "engine/Resources.h"

namespace game {
namespace {

// The blank first line stays as a run of its own, and a highlight ends its name at the first
// colon, so "gilt: viel" keeps the second one. Guide pages join their lines with spaces. The
// faulty texts lack a closing brace, name an unknown colour, or have no colon inside the braces.
TEST(PageText, ReadsHeadingsBulletsAndHighlights) {
    const engine::TextRuns expected{{" \n", 30, {0, 204, 255}},     {"Titel\n", 30, UICommon::Green},
                                    {"● Es ", 25, UICommon::White}, {"gilt: viel", 25, UICommon::Red},
                                    {"→Lila", 25, {184, 0, 239}},   {"\n", 25, engine::kBlack}};
    EXPECT_EQ(readHelpPage("\n# Titel\n- Es {red:gilt: viel}{epic:→Lila}\n"), expected);
    EXPECT_EQ(readGuidePage("Eine\nZeile\n"), (engine::TextRuns{{"Eine Zeile", 30, UICommon::White}}));
    for (const char* faulty : {"{red:offen", "{rot:Text}", "{red} a: b"}) EXPECT_ANY_THROW(readHelpPage(faulty));
}

TEST(PageText, EveryShippedPageReads) {
    engine::Resources resources = engine::Resources::besideProgram();
    // One known page serves to find the folder, and then each file in it is read.
    const std::filesystem::path helpMain = resources.find("res/text/help/helpMain.txt").value();
    for (const auto& file : std::filesystem::directory_iterator(helpMain.parent_path())) {
        const std::string path = "res/text/help/" + file.path().filename().string();
        // A size of 30 shows that the page starts at heading size, and an empty page fails through
        // at().
        EXPECT_EQ(readHelpPage(resources.read(path)).at(0).size, 30) << path;
    }
    for (const GuideRow& guide : kGuides) {
        if (guide.key == kBossGuide) continue;
        EXPECT_FALSE(readGuidePage(resources.read("res/text/guide/" + std::string(guide.key) + ".txt")).empty());
    }
}

}  // namespace
}  // namespace game
