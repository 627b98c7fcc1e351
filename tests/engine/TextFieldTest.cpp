/*
 * Types, edits and touches text fields on a stage and compares value, caret, selection, clipboard
 * and pixels. Most editing rules are rows of kEditCases: a list of steps that run hands to the
 * input, and the state expected at the end. The Fields fixture puts a fresh "edit" field beside an
 * "other" one that can take the focus away. Carets and selections count characters, not bytes.
 */
#include <algorithm>
#include <variant>

#include "engine/Clipboard.h"
#include "engine/widgets/TextField.h"
#include "tests/support/Stage.h"

namespace engine {
namespace {

// Stands in for the system clipboard, so tests can set its text and see what a copy or cut left
// there.
class HeldText final : public Clipboard {
public:
    std::string clipboardText() override { return text; }
    void setClipboardText(const std::string& copied) override { text = copied; }

    std::string text = "vorher";
};

struct Typed {
    std::string text;
};
struct Pressed {
    Key key;
    KeyModifiers modifiers;
};
struct Composed {
    std::string text;
};
using Step = std::variant<Typed, Pressed, Composed>;

Step shift(Key key) {
    return Pressed{key, {.shift = true}};
}
Step control(Key key) {
    return Pressed{key, {.control = true}};
}
Step shiftControl(Key key) {
    return Pressed{key, {.shift = true, .control = true}};
}

// One row of the table. The clipboard default equals the text it starts with, so a row that names
// none also demands that the clipboard stays untouched.
struct EditCase {
    const char* what;
    /// Keys of the field in the layout.
    const char* field;
    std::vector<Step> steps;
    const char* value;
    std::size_t caret;
    const char* clipboard = "vorher";
};

class Fields : public Stage {
protected:
    Fields() { input.setClipboard(clipboard); }

    // Builds a new layout after removing the previous one, which ends the use of a field returned
    // earlier. The keys are pasted in right behind the font, so they must be empty or begin with a
    // comma.
    TextField& showField(const std::string& keys, double width = 300) {
        if (root_) root_->remove();
        root_ = show(R"({"column": "", "size": [640, 400], "children": [{"field": "edit", "width": )" +
                     std::to_string(width) + R"(, "font": 25)" + keys + R"(}, {"field": "other", "width": 300}]})");
        return named<TextField>("edit");
    }

    // A step holds exactly one of the three kinds, so one of the branches runs.
    void run(const Step& step) {
        if (const auto* typed = std::get_if<Typed>(&step)) input.type(typed->text);
        if (const auto* pressed = std::get_if<Pressed>(&step)) input.key(pressed->key, pressed->modifiers);
        if (const auto* composed = std::get_if<Composed>(&step)) input.compose(composed->text);
    }

    /// A touch at that share of the width of the field's inner box, which begins after 12 units of padding.
    Vec2 at(const TextField& field, double share) {
        const Rect box = field.windowBox();
        // For a field 300 wide the inner box has 276, so a share of 0.5 lies at 12 + 138 = 150.
        return {box.x + 12 + (box.width - 24) * share, box.centre().y};
    }
    // A drag that ends where it began is a press and release on one spot.
    void tapAt(Vec2 point) { drag(point, point); }

    HeldText clipboard;

private:
    Handle<> root_;
};

// Each row starts with an empty field and "vorher" on the clipboard. In the row with the limit of
// 4, "Größe" is cut to "Größ" and X is refused. With G selected there is room for Ä but not for B,
// and pasting at the end adds nothing. Once all is selected the paste fills the four places with
// "vorh". The phone row keeps "+490" of what is typed, finds no digit in "vorher" and has room for
// 1 and 2 only.
const EditCase kEditCases[] = {
    {"umlauts stay whole as the caret walks",
     "",
     {Typed{"Jörg"}, Pressed{Key::Left}, Pressed{Key::Left}, Typed{"X"}, Pressed{Key::Home}, Typed{"A"},
      Pressed{Key::End}, Typed{"Z"}, shift(Key::Left), Typed{"Q"}},
     "AJöXrgQ",
     7},
    {"backspace and delete work at the caret, and the ends hold",
     "",
     {Typed{"Straße"}, Pressed{Key::Left}, Pressed{Key::Left}, Pressed{Key::Backspace}, Pressed{Key::Delete},
      Pressed{Key::Home}, Pressed{Key::Delete}, Pressed{Key::Backspace}, Pressed{Key::End}, Pressed{Key::Right}},
     "tre",
     3},
    {"a full field takes nothing more, but a selection makes room",
     R"(, "maxLength": 4)",
     {Typed{"Größe"}, Pressed{Key::Home}, Typed{"X"}, shift(Key::Right), Typed{"ÄB"}, Pressed{Key::End},
      Pressed{Key::Paste}, Pressed{Key::SelectAll}, Pressed{Key::Paste}},
     "vorh",
     4},
    {"a word is selected with the keys, copied, cut and pasted at the caret",
     "",
     {Typed{"Hallo schöne Welt"}, control(Key::Left), control(Key::Left), shiftControl(Key::Right), Pressed{Key::Copy},
      Pressed{Key::Cut}, Pressed{Key::End}, Pressed{Key::Paste}},
     "Hallo  Weltschöne",
     17,
     "schöne"},
    {"typing replaces a selection, and an arrow ends it at its side",
     "",
     {Typed{"eins zwei"}, shift(Key::Home), Pressed{Key::Right}, shift(Key::Left), shift(Key::Left), shift(Key::Left),
      shift(Key::Left), Pressed{Key::Delete}, Pressed{Key::SelectAll}, Typed{"drei"}, shift(Key::Left),
      Pressed{Key::Left}, Typed{"x"}},
     "drexi",
     4},
    {"a password is one word and never reaches the clipboard",
     R"(, "password": true)",
     {Typed{"geheim wort"}, control(Key::Left), Typed{"!"}, Pressed{Key::SelectAll}, Pressed{Key::Copy},
      Pressed{Key::Cut}, shift(Key::Left), shift(Key::Right), Pressed{Key::Copy}, Pressed{Key::Right},
      control(Key::Left), Typed{"x"}},
     "x!geheim wort",
     1},
    {"the keys are the input method's while it composes",
     "",
     {Typed{"Caf"}, Composed{"´"}, Pressed{Key::Left}, Pressed{Key::Backspace}, Pressed{Key::Paste}, Typed{"é"},
      Pressed{Key::Left}, Composed{"ü"}, Composed{""}, Typed{"!"}},
     "Caf!é",
     4},
    {"several lines break at the caret and have their own ends",
     R"(, "multiline": true, "height": 120)",
     {Typed{"eins"}, Pressed{Key::Enter}, Typed{"zwei"}, Pressed{Key::Home}, Typed{">"}, Pressed{Key::Home},
      Pressed{Key::Left}, Pressed{Key::Home}, Pressed{Key::End}, Typed{"!"}},
     "eins!\n>zwei",
     5},
    {"a phone number takes only digits and plus, also when pasted",
     R"(, "phone": true, "maxLength": 6)",
     {Typed{"+49 (0)"}, Pressed{Key::Home}, Pressed{Key::Paste}, Typed{"1234567"}},
     "12+490",
     2},
};

TEST_F(Fields, EditLikeADesktopTextBox) {
    for (const EditCase& edit : kEditCases) {
        SCOPED_TRACE(edit.what);
        // A copy or cut in the previous row may have changed it.
        clipboard.text = "vorher";
        TextField& field = showField(edit.field);
        tap("edit");
        for (const Step& step : edit.steps) run(step);
        EXPECT_EQ(field.value(), edit.value);
        EXPECT_EQ(field.caret(), edit.caret);
        EXPECT_EQ(clipboard.text, edit.clipboard);
        // No row may end with a composition still open.
        EXPECT_EQ(field.composition(), "");
    }
}

TEST_F(Fields, ACompositionIsShownButDroppedWhenTheFieldIsLeft) {
    TextField& field = showField("");
    tap("edit");
    input.type("Ca");
    // Text being composed is kept apart: neither value nor text contains it until it is typed.
    input.compose("fé");
    EXPECT_EQ(field.value(), "Ca");
    EXPECT_EQ(field.composition(), "fé");
    EXPECT_EQ(field.text(), "Ca");
    EXPECT_FALSE(input.takeDroppedComposition());

    // Moving the focus discards the composition, and the input reports that once it is asked.
    tap("other");
    EXPECT_EQ(field.composition(), "");
    EXPECT_TRUE(input.takeDroppedComposition());
    input.type("x");
    EXPECT_EQ(named<TextField>("other").value(), "x");
    EXPECT_EQ(field.value(), "Ca");

    // A dialog that closes hides its fields.
    tap("edit");
    input.compose("ö");
    // Hiding the parent is followed by releaseHiddenField, which takes the focus from a field that
    // can no longer be seen.
    field.parent()->setVisible(false);
    input.releaseHiddenField();
    EXPECT_TRUE(input.takeDroppedComposition());
    field.parent()->setVisible(true);
    // The field is visible again but did not get the focus back, so the letter does not reach it.
    input.type("y");
    EXPECT_EQ(field.value(), "Ca");
    EXPECT_EQ(field.composition(), "");
}

TEST_F(Fields, ATouchPlacesTheCaretAndSelects) {
    TextField& field = showField("");
    field.setValue("a Donaudampfschiff b");
    // The text has 20 characters, and its long word reaches from 2 to 18.
    const std::size_t end = 20;
    tapAt(at(field, 0));
    EXPECT_EQ(field.caret(), 0);
    tapAt(at(field, 0.99));
    EXPECT_EQ(field.caret(), end);

    // Lets time pass so that the next tap is not paired with the one before.
    runFor(1);
    // Two taps on one spot without a pause select the word beneath.
    tapAt(at(field, 0.5));
    tapAt(at(field, 0.5));
    EXPECT_EQ(field.selection().from, 2);
    EXPECT_EQ(field.selection().to, 18);
    input.key(Key::Copy);
    EXPECT_EQ(clipboard.text, "Donaudampfschiff");

    // After a pause the same tap just places the caret, somewhere within the word, and drops the
    // selection.
    runFor(1);
    tapAt(at(field, 0.5));
    const std::size_t middle = field.caret();
    EXPECT_EQ(field.selection().from, field.selection().to);
    EXPECT_GT(middle, 2);
    EXPECT_LT(middle, 18);

    runFor(1);
    // The selection runs from the press to the release; the caret goes with the finger, here to
    // the left end.
    drag(at(field, 0.5), at(field, 0));
    EXPECT_EQ(field.selection().from, 0);
    EXPECT_EQ(field.selection().to, middle);
    EXPECT_EQ(field.caret(), 0);
    input.type("Ein ");
    // Typing replaced the characters before middle. Cutting by bytes is right here because the
    // text is plain ASCII.
    EXPECT_EQ(field.value(), "Ein " + std::string("a Donaudampfschiff b").substr(middle));
}

TEST_F(Fields, LongTextScrollsWithinTheBox) {
    const std::string lines = R"(, "multiline": true, "height": 120)";
    // A long word for the single line and seven short lines for the box 120 high. Both pairs need
    // the same type to share one list.
    for (const auto& [keys, text] : {std::pair{std::string(), std::string(60, 'W')},
                                     std::pair{lines, std::string("eins\nzwei\ndrei\nvier\nfünf\nsechs\nsieben")}}) {
        SCOPED_TRACE(text);
        TextField& field = showField(keys);
        // With the other field hidden, any colour outside the box comes from the field under test.
        named("other").setVisible(false);
        tap("edit");
        input.type(text);
        const Rect box = field.windowBox();
        // Draws a frame, returns the pixels inside the box and fails if one outside it is not
        // black. It stops at the first such pixel, so one fault does not produce thousands of
        // messages.
        const auto draw = [&] {
            director.draw();
            std::vector<Color> inside;
            for (int y = 0; y < 1136; ++y) {
                for (int x = 0; x < 640; ++x) {
                    const Color pixel = canvas.pixel(x, y);
                    // Tests the centre of the pixel, with y turned round because the canvas counts
                    // from the top.
                    if (box.contains({x + 0.5, 1136 - y - 0.5})) {
                        inside.push_back(pixel);
                    } else if (pixel != kBlack) {
                        ADD_FAILURE() << "drawn at " << x << ", " << y;
                        return inside;
                    }
                }
            }
            return inside;
        };
        const std::vector<Color> atEnd = draw();
        input.key(Key::SelectAll);
        // An arrow ends the selection at its side, which brings the caret to the beginning and the
        // view with it.
        input.key(Key::Left);
        const std::vector<Color> atStart = draw();
        EXPECT_NE(atStart, atEnd);
        input.key(Key::SelectAll);
        const std::vector<Color> selected = draw();
        // Selected text has to bring this exact colour into the box.
        EXPECT_TRUE(std::ranges::find(selected, Color{46, 94, 184}) != selected.end());
        input.key(Key::End);
        input.compose("ö");
        // Called for its check alone: a composition at the end must not spill out of the box
        // either.
        draw();
        if (const char* shots = std::getenv("RUVEL_SHOTS"))
            canvas.savePng(std::string(shots) + (keys.empty() ? "/field.png" : "/field-lines.png"));
    }
}

}  // namespace
}  // namespace engine
