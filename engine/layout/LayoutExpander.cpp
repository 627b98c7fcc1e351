/*
 * Turns the JSON of a layout into a tree of plain widget specs by rewriting it until just built-in
 * kinds remain. `expandInto` is the hub: it flattens arrays, unrolls "each", drops what "if" rules
 * out and swaps a piece for its body, feeding each result back to itself. What is left goes to
 * `specOf`, which merges the styles, converts the values and sends the children round again. The
 * theme and the pieces are parsed once and shared by all layouts of one expander.
 */
#include "engine/layout/LayoutExpander.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/Resources.h"
#include "engine/layout/WidgetFactory.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// Nesting of 40 passes and 41 throws, so a piece that uses itself ends in an error, not in a stack
// overflow.
constexpr int kDeepestNesting = 40;
const std::string kThemePath = "res/ui/theme.json";
const std::string kPieceFolder = "res/ui/pieces/";
// Under these keys a list of two numbers is a length that depends on the window's height; see
// `propertyOf`.
constexpr std::array kLengthKeys{"width", "height", "x", "y", "left", "right", "top", "bottom", "gap"};
constexpr std::array kColorKeys{"color", "fill", "textColor", "hintColor"};

bool isOneOf(const auto& keys, const std::string& key) {
    return std::ranges::find(keys, key) != keys.end();
}

/// Spells "size" and "at" out, so that one half of them can be overridden.
Json withoutShorthand(Json widget) {
    const auto spellOut = [&widget](const char* key, const char* first, const char* second) {
        if (!widget.contains(key)) return;
        const Json both = widget[key];
        widget.erase(key);
        // A half may itself be a pair: "size": [640, [960, 1]] gives the width 640 and the height
        // [960, 1].
        widget[first] = both.at(0);
        widget[second] = both.at(1);
    };
    spellOut("size", "width", "height");
    spellOut("at", "x", "y");
    return widget;
}

/// A text that is just "$name" becomes the value itself; within a longer text the value is written out.
Json substituteText(const std::string& text, const Json& values) {
    std::string result;
    for (std::size_t at = 0; at < text.size();) {
        // A name is letters only, so "$i2" is the value of "i" followed by a 2. A character that
        // starts no name is copied alone.
        std::size_t end = at + 1;
        while (text[at] == '$' && end < text.size() && std::isalpha(static_cast<unsigned char>(text[end]))) ++end;
        const auto found = end > at + 1 ? values.find(text.substr(at + 1, end - at - 1)) : values.end();
        // Keeps the type: with i = 3, "$i" becomes the number 3, but "item$i" the text "item3".
        if (found != values.end() && end - at == text.size()) return *found;
        // An unknown name stays as written. A piece's body can thus hold an "each" whose "$i"
        // survives the filling of the parameters and is replaced later.
        result += found == values.end() ? text.substr(at, end - at)
                  : found->is_string()  ? found->get<std::string>()
                                        : found->dump();
        at = end;
    }
    return result;
}

Json substitute(Json json, const Json& values) {
    if (json.is_string()) return substituteText(json, values);
    if (json.is_structured()) {
        for (Json& element : json) element = substitute(std::move(element), values);
    }
    return json;
}

/// The values of an "each": a count, a list of values for "$i", or a list of objects, where "$i" counts from 1.
std::vector<Json> rounds(const Json& each) {
    std::vector<Json> values;
    // A count is capped at 1000 rounds; a list is taken whole.
    const std::size_t count = each.is_number() ? std::min(each.get<std::size_t>(), std::size_t{1000}) : each.size();
    for (std::size_t i = 0; i < count; ++i) {
        values.push_back({{"i", each.is_number() || each.at(i).is_object() ? Json(i + 1) : each.at(i)}});
        // The object's keys join "i", so [{"t": "a"}] gives one round with i = 1 and t = "a". A
        // key "i" of its own replaces the count.
        if (each.is_array() && each.at(i).is_object()) values.back().update(each.at(i));
    }
    return values;
}

}  // namespace

// Holds the parsed files and does the rewriting; it lives as long as its expander.
class LayoutExpander::Reader {
public:
    Reader(Resources& resources, double extraHeight) : resources_(resources), extraHeight_(extraHeight) {}

    Json parse(const std::string& path) { return Json::parse(resources_.read(path)); }

    void expandInto(std::vector<WidgetSpec>& specs, Json widget, int depth) {
        if (depth > kDeepestNesting) throw std::runtime_error("widgets or pieces nest without end");
        if (widget.is_array()) {
            for (Json& element : widget) expandInto(specs, std::move(element), depth + 1);
            return;
        }
        if (!widget.is_object() || widget.empty()) throw std::runtime_error("not a widget: " + widget.dump());
        // Unrolled before "if" is looked at, so the condition may use the values of its round.
        if (widget.contains("each")) return expandInto(specs, repeated(std::move(widget)), depth + 1);
        if (widget.contains("if") && (widget["if"].is_null() || widget["if"] == false)) return;
        // The kind is the first key that remains, so "each" and "if" may stand before it. This
        // relies on `ordered_json` keeping the order of the file.
        widget.erase("if");
        if (!isWidgetKind(widget.begin().key())) return expandInto(specs, pieceFor(std::move(widget)), depth + 1);
        specs.push_back(specOf(std::move(widget), depth));
    }

private:
    const Json& shared(const std::string& path) {
        // A new entry is null, which marks a file that is still to be parsed.
        Json& file = sharedFiles_[path];
        if (file.is_null()) file = parse(path);
        return file;
    }

    static Json repeated(Json widget) {
        const Json each = widget["each"];
        widget.erase("each");
        Json copies = Json::array();
        for (const Json& values : rounds(each)) copies.push_back(substitute(widget, values));
        return copies;
    }

    /// The use's keys fill the piece's parameters; the rest override its root, and spare children join the root's.
    Json pieceFor(Json use) {
        const std::string kind = use.begin().key();
        const std::string path = kPieceFolder + kind + ".json";
        // Asked ahead of reading, so that a misspelt kind is reported by its name rather than as a
        // missing file.
        if (!sharedFiles_.contains(path) && !resources_.find(path))
            throw std::runtime_error("unknown kind \"" + kind + "\"");
        const Json& piece = shared(path);
        Json values = piece.value("params", Json::object());
        // The name given at the use is open to the body as "$name".
        values["name"] = use[kind];
        use.erase(kind);

        Json overrides = Json::object();
        const Json given = withoutShorthand(std::move(use));
        // The shorthand is already spelled out, so a "size" at the use reaches parameters called
        // "width" and "height".
        for (const auto& [key, value] : given.items()) (values.contains(key) ? values : overrides)[key] = value;
        Json body = withoutShorthand(substitute(piece.at("body"), values));
        if (overrides.contains("children") && body.contains("children")) {
            // The two lists are nested in one array, which `expandInto` flattens, the body's
            // children first.
            overrides["children"] = Json::array({body["children"], overrides["children"]});
        }
        // Keys already there keep their place, so the root's kind stays first, as the next round
        // needs.
        body.update(overrides);
        return body;
    }

    /// The kind's style, then the named styles, then the widget's own keys.
    Json styled(const std::string& kind, Json own) {
        const Json& styles = shared(kThemePath).at("styles");
        Json merged = withoutShorthand(styles.value(kind, Json::object()));
        // Looking up a missing "style" adds it as null; the erasure below removes it either way,
        // so it never becomes a property.
        std::istringstream names(own["style"].is_null() ? "" : own["style"].get<std::string>());
        for (std::string name; names >> name;) {
            if (!styles.contains(name)) throw std::runtime_error("unknown style \"" + name + "\"");
            merged.update(withoutShorthand(styles[name]));
        }
        own.erase("style");
        // Spelled out on both sides, so a widget with just "height" keeps the width from a style's
        // "size".
        merged.update(withoutShorthand(std::move(own)));
        return merged;
    }

    WidgetSpec specOf(Json widget, int depth) {
        WidgetSpec spec;
        spec.kind = widget.begin().key();
        spec.name = widget.begin().value().get<std::string>();
        // Taken out along with the name, as all keys that remain become properties or children.
        widget.erase(spec.kind);
        Json keys = styled(spec.kind, std::move(widget));
        for (auto& [key, value] : keys.items()) {
            if (key == "children") {
                expandInto(spec.children, std::move(value), depth + 1);
            } else if (!value.is_null()) {
                spec.properties[key] = propertyOf(key, value);
            }
        }
        return spec;
    }

    WidgetSpec::Property propertyOf(const std::string& key, const Json& value) {
        // A text of just "$i" has become a number, which is turned back into text here.
        if (key == "text" && value.is_number()) return value.dump();
        if (value.is_boolean()) return value.get<bool>();
        if (value.is_number()) return value.get<double>();
        if (value.is_string()) {
            const auto text = value.get<std::string>();
            // A colour that the theme does not name passes unchanged.
            return isOneOf(kColorKeys, key) ? shared(kThemePath).at("colors").value(text, text) : text;
        }
        const auto numbers = value.get<std::vector<double>>();
        // With an extra height of 176, [100, 0.5] gives 100 + 0.5 * 176 = 188. Other lists, such
        // as those of other keys, stay lists.
        if (isOneOf(kLengthKeys, key) && numbers.size() == 2) return numbers[0] + numbers[1] * extraHeight_;
        return numbers;
    }

    Resources& resources_;
    double extraHeight_;
    std::map<std::string, Json> sharedFiles_;
};

LayoutExpander::LayoutExpander(Resources& resources, double extraHeight)
    : reader_(std::make_unique<Reader>(resources, extraHeight)) {}

LayoutExpander::~LayoutExpander() = default;

WidgetSpec LayoutExpander::expand(const std::string& path) {
    std::vector<WidgetSpec> roots;
    reader_->expandInto(roots, reader_->parse(path), 0);
    // The file may hold an array, an "each" or an "if", so none or several can come out.
    if (roots.size() != 1) throw std::runtime_error("a layout has one root");
    return std::move(roots.front());
}

}  // namespace engine
