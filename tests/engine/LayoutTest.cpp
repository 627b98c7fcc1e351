/*
 * Feeds small JSON layouts to a Stage fixture and checks the boxes, errors and pixels that come
 * out. show builds the widgets, named finds one by its name, and windowBox gives its place with y
 * growing upwards, while the canvas counts its rows downwards. The shipped layout files are loaded
 * too, so one that no longer loads fails here. The last test calls layoutSizeOf directly and needs
 * no stage.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "engine/widgets/RichText.h"
#include "tests/support/Stage.h"

namespace engine {
namespace {

using Layout = Stage;

TEST_F(Layout, PlacesByMarginsRowsColumnsAndGrids) {
    show(R"({"column": "", "style": "wide", "top": [10, 0.5], "bottom": 0, "padding": 20, "gap": 10, "children": [
        {"row": "", "style": "wide", "children": [{"panel": "rest", "grow": true, "height": 40}, {"button": "ok"}]},
        {"grid": "", "columns": 2, "gap": 4, "right": 0, "children": [{"slot": "slot_$i", "each": 3}]},
        {"scroll": "fill", "grow": true, "children": [{"panel": "long", "height": 1000}]},
        {"label": "corner", "float": true, "right": 0, "bottom": 0, "size": [50, 30]}]})");
    // The padding leaves the row x 20 to 620. The button takes 180 and the gap 12, so 600 - 180 -
    // 12 = 408 remains for the growing panel. It is 40 high in a row of 60, hence 10 above the
    // row's lower edge at 958.
    EXPECT_EQ(named("rest").windowBox(), (Rect{20, 968, 408, 40}));
    EXPECT_EQ(named("ok").windowBox(), (Rect{440, 958, 180, 60}));
    // Numbering starts at 1, so the third slot opens the second grid row. Two slots of 104 and a
    // gap of 4 make 212, and 620 - 212 = 408.
    EXPECT_EQ(named("slot_3").windowBox(), (Rect{408, 736, 104, 104}));
    // The grid ends at 736; less the gap of 10 that is 726, and the view fills the rest down to
    // the padding at 20.
    EXPECT_EQ(named("fill").windowBox(), (Rect{20, 20, 600, 706}));
    EXPECT_EQ(named("long").windowBox().top(), 726);
    // A floating child stands outside the flow and the padding: 640 - 50 = 590.
    EXPECT_EQ(named("corner").windowBox(), (Rect{590, 0, 50, 30}));
}

TEST_F(Layout, AMalformedFileIsAnErrorThatSaysWhere) {
    // The body of this piece is the piece itself, so unfolding it must end in an error.
    folder.write("res/ui/pieces/loop.json", R"({"body": {"loop": ""}})");
    const std::pair<const char*, const char*> cases[] = {
        {R"({"label": "a", "txet": "x"})", R"(label "a": unknown key "txet")"},
        {R"({"panel": "", "children": [{"lable": "a"}]})", R"(unknown kind "lable")"},
        {R"({"label": "a", "font": "big"})", R"("font" has the wrong type)"},
        {R"({"label": "a", "style": "loud"})", R"(unknown style "loud")"},
        {R"({"label": "a", "color": "mauve"})", R"(unknown colour "mauve")"},
        {R"({"loop": ""})", "without end"},
        {R"({"panel": "", "size": 3})", "layout"},
        {R"({"panel": )", "layout"},
        {"[]", "one root"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { show(text); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(message)))
            << text;
    }
}

TEST_F(Layout, EveryShippedLayoutLoads) {
    const std::filesystem::path folderOfLayouts =
        std::filesystem::path(*resources.find("res/ui/theme.json")).parent_path();
    int loaded = 0;
    for (const auto& file : std::filesystem::directory_iterator(folderOfLayouts)) {
        // The theme shares the folder but is no layout.
        if (file.path().extension() != ".json" || file.path().stem() == "theme") continue;
        director.layouts().load("res/ui/" + file.path().filename().string());
        ++loaded;
    }
    // Without this an empty folder would pass.
    EXPECT_GT(loaded, 0);
    EXPECT_THAT(resources.missing(), testing::IsEmpty());
}

TEST_F(Layout, EveryKindOfWidgetLeavesItsMark) {
    show(R"({"column": "all", "style": "frame", "size": [640, 1136], "padding": 40, "gap": 24, "children": [
        {"label": "", "text": "Größe，★ 漢", "style": "heading"},
        {"label": "", "text": "Umriss", "style": "outlined"},
        {"bitmapLabel": "", "text": "V12"},
        {"image": "", "src": "res/ui/glyph/sword.png", "rotation": 30},
        {"button": "", "text": "Bestätigen"},
        {"button": "", "text": "Gesperrt", "enabled": false},
        {"check": "", "selected": true},
        {"bar": "", "width": 400, "percent": 60},
        {"field": "", "width": 400, "hint": "Namen eingeben"},
        {"rich": "rich", "width": 400, "bottom": 40},
        {"scroll": "", "size": [400, 80], "children": [{"panel": "", "style": "parchment", "height": 200}]},
        {"list": "", "size": [400, 150], "columns": 3, "children": [{"slot": "", "each": 6}]}]})");
    named<RichText>("rich").setRuns({{"Du erhälst ", 25, kWhite}, {"500 Gold", 34, {255, 215, 0}}});
    // Draws a frame and reads one line of pixels through the middle of the box, so a widget has to
    // paint something at half its height to be noticed.
    const auto pixelsOf = [this](const Rect& box) {
        director.draw();
        std::vector<Color> pixels;
        for (double x = box.x; x < box.right(); ++x) {
            pixels.push_back(canvas.pixel(static_cast<int>(x), static_cast<int>(1136 - box.centre().y)));
        }
        return pixels;
    };
    for (const NodePtr& widget : named("all").children()) {
        const std::vector<Color> with = pixelsOf(widget->windowBox());
        // The widget is hidden before the second frame is drawn, and shown again afterwards so
        // that the next one is judged in the full picture.
        EXPECT_TRUE(with != pixelsOf(widget->setVisible(false).windowBox())) << widget->kind();
        widget->setVisible(true);
    }
    director.draw();
    if (const char* shots = std::getenv("RUVEL_SHOTS")) canvas.savePng(std::string(shots) + "/widgets.png");
}

TEST(WindowSize, NeverGivesLessThanTheDesignSize) {
    EXPECT_EQ(layoutSizeOf({768, 1024}), (Size{768, 1024}));
    // Both sides grow by one factor: 2 brings the width from 320 to 640, and below 1.6 brings the
    // height from 600 to 960.
    EXPECT_EQ(layoutSizeOf({320, 568}), (Size{640, 1136}));
    EXPECT_EQ(layoutSizeOf({800, 600}), (Size{1280, 960}));
}

}  // namespace
}  // namespace engine
