/*
 * Looks up the image regions of sprites and glyphs in JSON files, parsing a file at its first use
 * and answering from maps afterwards. Fonts are handed out by reference, which stays valid as more
 * are loaded, since `std::map` does not move its elements.
 */
#include "engine/layout/Atlases.h"

#include <nlohmann/json.hpp>

#include "engine/Resources.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

Rect rectOf(const nlohmann::json& numbers) {
    return {numbers.at(0), numbers.at(1), numbers.at(2), numbers.at(3)};
}

}  // namespace

BitmapFont::Glyph BitmapFont::glyph(char32_t character) const {
    const auto found = glyphs.find(character);
    // The blank advances by a quarter of the height: 8 for a height of 32.
    return found == glyphs.end() ? Glyph{{}, height / 4} : found->second;
}

Rect Atlases::frame(const std::string& sheetPath, const std::string& frameName) {
    auto& frames = sheets_[sheetPath];
    // Empty means not read yet.
    if (frames.empty()) {
        const auto sheet = nlohmann::json::parse(resources_.read(sheetPath));
        for (const auto& [name, place] : sheet.at("frames").items()) frames[name] = rectOf(place);
    }
    const auto found = frames.find(frameName);
    if (found == frames.end()) throw std::runtime_error(sheetPath + " has no frame " + frameName);
    return found->second;
}

const BitmapFont& Atlases::font(const std::string& path) {
    if (const auto found = fonts_.find(path); found != fonts_.end()) return found->second;
    const auto file = nlohmann::json::parse(resources_.read(path));
    BitmapFont font{file.at("image"), file.at("height")};
    for (const auto& [character, place] : file.at("glyphs").items()) {
        // Each glyph has five numbers: four for the source, then the advance.
        font.glyphs[decodeUtf8(character).at(0)] = {rectOf(place), place.at(4)};
    }
    // Stored only when complete, so a malformed file leaves no half-read font behind.
    return fonts_[path] = std::move(font);
}

}  // namespace engine
