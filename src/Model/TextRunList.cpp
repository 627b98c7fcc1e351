/*
 * Turns a list of run records, or its JSON text, into text runs. Elements whose text is neither
 * text nor a number are skipped, and bad colours fall back to black.
 */
#include "Model/TextRunList.h"

#include <algorithm>

#include "base/Value.h"

namespace game {
namespace {

engine::Color colorOf(const Value& color) {
    if (!color.isList() || color.size() != 3 || !std::ranges::all_of(color.elements(), &Value::isNumber)) {
        return engine::kBlack;
    }
    const auto channel = [&](Int position) {
        // Clamped before narrowing, so 300 becomes 255 instead of wrapping to 44.
        return static_cast<std::uint8_t>(std::clamp<Int>(color.at(position).whole(), 0, UINT8_MAX));
    };
    return {channel(1), channel(2), channel(3)};
}

}  // namespace

engine::TextRuns readTextRunList(const Value& carrier) {
    const Value list = carrier.isText() ? Value::parseOrAbsent(carrier.text()) : carrier;
    if (!list.isList()) return {};
    engine::TextRuns runs;
    for (const Value& element : list.elements()) {
        const Value& text = element["text"];
        if (!text.isText() && !text.isNumber()) continue;
        engine::TextRun run{.text = text.text(), .color = colorOf(element["color"])};
        // A size that is not positive leaves the default of `TextRun` in place.
        if (const double size = element["size"].num(); size > 0) run.size = size;
        runs.push_back(std::move(run));
    }
    return runs;
}

}  // namespace game
