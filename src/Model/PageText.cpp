/*
 * Turns the source of help and guide pages into coloured text runs. Both readers split the source
 * into lines and pass body text to `appendBody`, which resolves the highlights. A help page keeps
 * its lines and knows headings and bullets, while a guide page is joined into one paragraph. An
 * unknown colour or a malformed highlight throws.
 */
#include "Model/PageText.h"

#include <algorithm>
#include <stdexcept>

#include "Model/Colors.h"
#include "base/Numbers.h"

namespace game {
namespace {

using engine::Color;
using engine::TextRuns;

constexpr double kBodySize = 25;
constexpr double kLargeSize = 30;
constexpr Color kLightBlue{0, 204, 255};

struct Highlight {
    std::string_view name;
    Color color;
};

constexpr Highlight kHighlights[] = {
    {"red", UICommon::Red},  {"green", UICommon::Green}, {"gold", UICommon::OrangeE}, {"normal", {96, 96, 96}},
    {"good", {71, 179, 56}}, {"great", {0, 125, 247}},   {"epic", {184, 0, 239}},     {"legendary", {227, 144, 60}},
};

Color highlightColor(std::string_view name) {
    const auto* found = std::ranges::find(kHighlights, name, &Highlight::name);
    if (found == std::end(kHighlights)) throw std::runtime_error("a page has the unknown colour " + std::string(name));
    return found->color;
}

/// White text with spans of the form {colour:text}.
void appendBody(TextRuns& runs, std::string_view text, double size) {
    // Each pass consumes the text through one closing brace: "a {red:b} c" gives a white "a ", a
    // red "b" and a white " c". Highlights can't nest, as the first closing brace ends one.
    while (!text.empty()) {
        const std::size_t open = text.find('{');
        // Without a brace `open` is `npos`, and the whole rest becomes one white run. A brace at
        // the very start adds no empty run.
        if (open != 0) runs.push_back({std::string(text.substr(0, open)), size, UICommon::White});
        if (open == text.npos) return;
        const std::size_t colon = text.find(':', open);
        const std::size_t close = text.find('}', open);
        // A missing colon is `npos` and thus also greater than `close`, so one comparison covers
        // both a missing colon and one beyond the brace.
        if (close == text.npos || colon > close) throw std::runtime_error("a page has a malformed highlight");
        runs.push_back({std::string(text.substr(colon + 1, close - colon - 1)), size,
                        highlightColor(text.substr(open + 1, colon - open - 1))});
        text.remove_prefix(close + 1);
    }
}

// Trailing line breaks are dropped first, so that a page doesn't end in blank lines.
std::vector<std::string> linesOf(std::string_view source) {
    while (source.ends_with('\n')) source.remove_suffix(1);
    return split(source, '\n');
}

}  // namespace

TextRuns readHelpPage(std::string_view source) {
    TextRuns runs;
    for (const std::string& line : linesOf(source)) {
        // Only a blank first line gets the large run. Later ones add no body text and become a
        // plain line break.
        if (runs.empty() && line.empty()) {
            runs.push_back({" \n", kLargeSize, kLightBlue});
        } else if (line.starts_with("# ")) {
            // A heading is taken as it stands; braces in it are not resolved.
            runs.push_back({line.substr(2) + "\n", kLargeSize, UICommon::Green});
        } else {
            // Each line is resolved by itself, so a highlight must close on the line where it
            // opens.
            appendBody(runs, line.starts_with("- ") ? "● " + line.substr(2) : line, kBodySize);
            runs.push_back({"\n"});
        }
    }
    return runs;
}

TextRuns readGuidePage(std::string_view source) {
    std::string paragraph;
    // Joining comes before the highlights are resolved, so here one may span a line break.
    for (const std::string& line : linesOf(source)) paragraph += (paragraph.empty() ? "" : " ") + line;
    TextRuns runs;
    appendBody(runs, paragraph, kLargeSize);
    return runs;
}

}  // namespace game
