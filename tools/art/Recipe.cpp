/*
 * Turns a JSON recipe into pictures, sheets, bitmap fonts and MP3s. buildRecipe merges the
 * recipe's templates over the shared ones and hands each path with its entry to one Builder, which
 * picks the kind of output from the entry's keys or the path's ending. Tables expand into entries
 * that go through build again. Sheets and fonts collect their cells in a Strip, then write a PNG
 * and a JSON index beside it. Output paths go through output(), which makes the folder and records
 * the path for the list that buildRecipe returns.
 */
#include "tools/art/Recipe.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "tools/art/Painter.h"
#include "tools/art/Placeholders.h"
#include "tools/art/Rasteriser.h"
#include "tools/art/Sources.h"
#include "tools/art/Synthesiser.h"

namespace art {
namespace {

/// Pictures side by side, with a gap so that scaling does not bleed one into the next.
class Strip {
public:
    /// Returns [x, y, w, h].
    Json add(const Picture& cell) {
        constexpr int kGap = 2;
        // The gap stands between cells only: after a first cell 10 wide, the second starts at 12
        // and the strip has no trailing gap.
        const int left = picture_.empty() ? 0 : picture_.width() + kGap;
        // Each call copies the whole strip into a wider picture. The height is that of the tallest
        // cell so far, and lower cells stay at y 0.
        Picture wider({left + cell.width(), std::max(picture_.height(), cell.height())});
        wider.draw(picture_, 0, 0);
        wider.draw(cell, left, 0);
        picture_ = std::move(wider);
        return {left, 0, cell.width(), cell.height()};
    }
    const Picture& picture() const { return picture_; }

private:
    Picture picture_;
};

// "ui/coins.plist" gives "ui/coins.png". The result is still relative to the output folder, so it
// can stand in a font's index as well.
std::string imageBeside(const std::string& path) {
    return std::filesystem::path(path).replace_extension(".png");
}

// Only "loop" may be left out; a voice that lacks one of its five keys throws.
Score scoreOf(const Json& entry) {
    Score score{.loop = entry.value("loop", false)};
    for (const Json& voice : entry.at("voices")) {
        score.voices.push_back(
            {voice.at("instrument"), voice.at("notes"), voice.at("step"), voice.at("length"), voice.at("gain")});
    }
    return score;
}

class Builder {
public:
    Builder(const Json& templates, Sources& sources, std::string folder)
        : painter_(templates, sources, rasteriser_), folder_(std::move(folder)) {}

    void build(const std::string& path, const Json& entry) {
        try {
            // Tables come first, because their path is a pattern that may itself end in ".plist"
            // or ".mp3". The filled-in path of each row decides the kind when it comes back here.
            if (entry.contains("rows")) return buildTable(path, entry);
            if (path.ends_with(".plist")) return buildSheet(path, entry);
            if (path.ends_with(".fnt")) return buildFont(path, entry);
            if (path.ends_with(".mp3")) return writeMp3(scoreOf(entry), output(path));
            rasteriser_.save(painter_.paint(entry, Json::object()), output(path));
        } catch (const std::exception& error) {
            // Rows call build from within build, so an error in a row names the row's path and, in
            // front of it, the table's pattern.
            throw std::runtime_error(path + ": " + error.what());
        }
    }

    const std::vector<std::string>& built() const { return built_; }

private:
    // Takes the entry by value, because the table's own keys are erased to leave what the rows
    // have in common. Without that, each row would still contain "rows" and expand again.
    void buildTable(const std::string& pattern, Json shared) {
        const Json columns = shared.at("columns"), rows = shared.at("rows");
        const std::string secondPattern = shared.value("also", "");
        for (const char* key : {"columns", "rows", "also"}) shared.erase(key);
        for (const Json& row : rows) {
            Json entry = Json::object();
            for (size_t index = 0; index < row.size(); ++index) {
                if (row[index].is_object()) {
                    // An object in a row brings several keys at once. It still uses up its column,
                    // whose name is then not read.
                    entry.update(row[index]);
                } else {
                    entry[columns.at(index).get<std::string>()] = row[index];
                }
            }
            // emplace leaves a key alone that the row has set, so the shared values act as
            // defaults.
            for (const auto& [key, value] : shared.items()) entry.emplace(key, Json(value));
            build(fillText(pattern, entry), entry);
            if (!secondPattern.empty()) build(fillText(secondPattern, entry), entry);
        }
    }

    void buildSheet(const std::string& path, const Json& entry) {
        const int count = entry.at("frames");
        const size_t digits = entry.value("digits", 1);
        Strip strip;
        Json frames;
        for (int index = 0; index < count; ++index) {
            std::string number = std::to_string(entry.value("first", 1) + index);
            // The min keeps the unsigned subtraction from wrapping when the number is longer than
            // asked: with 2 digits, 7 becomes "07" and 123 stays "123".
            number.insert(0, digits - std::min(digits, number.size()), '0');
            // The time "t" stops short of 1: four frames get 0, 0.25, 0.5 and 0.75, so a cycle
            // does not show its start twice.
            const Picture frame = painter_.paint(entry, {{"t", static_cast<double>(index) / count}});
            frames[entry.at("prefix").get<std::string>() + number + ".png"] = strip.add(frame);
        }
        saveWithIndex(path, strip, {{"frames", frames}});
    }

    void buildFont(const std::string& path, Json entry) {
        Strip strip;
        Json glyphs;
        // Goes byte by byte, so each character has to be a single byte, as in ASCII.
        for (const char character : entry.at("characters").get<std::string>()) {
            const std::string text(1, character);
            entry["text"] = text;
            const Picture cell = painter_.paint(entry, Json::object());
            glyphs[text] = strip.add(cell);
            // The fifth number is how far to move on for the next glyph: a cell 12 wide with an
            // overlap of 3 gives 9.
            glyphs[text].push_back(cell.width() - entry.value("overlap", 0));
        }
        // The height is known only now, when the strip holds its tallest cell.
        saveWithIndex(path, strip,
                      {{"image", imageBeside(path)}, {"height", strip.picture().height()}, {"glyphs", glyphs}});
    }

    void saveWithIndex(const std::string& path, const Strip& strip, const Json& index) {
        rasteriser_.save(strip.picture(), output(imageBeside(path)));
        writeFile(output(path), index.dump());
    }

    std::string output(const std::string& path) {
        const std::filesystem::path file = folder_ / path;
        std::filesystem::create_directories(file.parent_path());
        // Recorded before the caller writes the file; if that fails, the exception keeps the list
        // from being returned.
        built_.push_back(path);
        return file;
    }

    // Has to stay above painter_, whose constructor is given it.
    Rasteriser rasteriser_;
    Painter painter_;
    std::filesystem::path folder_;
    std::vector<std::string> built_;
};

}  // namespace

std::vector<std::string> buildRecipe(const std::string& name, Sources& sources, const std::string& outputFolder) {
    Json recipe = Json::parse(sources.read(name));
    Json templates = Json::parse(sources.read("shared/templates.json"));
    // Replaces whole templates by name: a recipe's template does not mix with the shared one of
    // the same name.
    templates.update(recipe.value("templates", Json::object()));
    // What remains in the recipe is taken for output paths, so this key has to go before the loop.
    recipe.erase("templates");

    Builder builder(templates, sources, outputFolder);
    for (const auto& [path, entry] : recipe.items()) {
        // Several tables can share a path pattern by standing in a list.
        for (const Json& part : entry.is_array() ? entry : Json::array({entry})) builder.build(path, part);
    }
    return builder.built();
}

}  // namespace art
