/*
 * Turns SVG source, emoji and lines of text into pictures, and writes pictures to image files. SDL
 * and its image and font libraries do the drawing, and fontconfig finds the font files. Results
 * come in through adopt, which converts to premultiplied colour, and go out through straightColor,
 * which reverses that. Failures are thrown as exceptions.
 */
#include "tools/art/Rasteriser.h"

#include <SDL_image.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <map>
#include <stdexcept>

namespace art {
namespace {

constexpr int kJpegQuality = 90;
constexpr SDL_Color kWhite{255, 255, 255, 255};

template <class T, auto release>
using Owned = std::unique_ptr<T, decltype([](T* handle) { release(handle); })>;
using Surface = Owned<SDL_Surface, SDL_FreeSurface>;
using Pattern = Owned<FcPattern, FcPatternDestroy>;

// SDL_image and SDL_ttf report through SDL's error text too, so this serves their handles as well.
template <class T>
T* checked(T* handle) {
    if (!handle) throw std::runtime_error(SDL_GetError());
    return handle;
}

SDL_Color* rowOf(const Surface& surface, int y) {
    // Steps by the pitch in bytes, because a row may be padded beyond its pixels.
    return reinterpret_cast<SDL_Color*>(static_cast<char*>(surface->pixels) + y * surface->pitch);
}

// Takes over the surface and frees it, and throws if rendering gave null, so callers can pass a
// result straight in.
Picture adopt(SDL_Surface* rendered) {
    const Surface source(checked(rendered));
    // This format has its bytes in the order of SDL_Color on every platform, which is what lets
    // rowOf treat the pixels as such.
    const Surface rgba(checked(SDL_ConvertSurfaceFormat(source.get(), SDL_PIXELFORMAT_RGBA32, 0)));
    Picture picture({rgba->w, rgba->h});
    for (int y = 0; y < rgba->h; ++y) {
        for (int x = 0; x < rgba->w; ++x) {
            const SDL_Color color = rowOf(rgba, y)[x];
            picture.at(x, y) = Pixel{color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, 1} * (color.a / 255.0f);
        }
    }
    return picture;
}

SDL_Color straightColor(Pixel pixel) {
    const auto byte = [](float value) { return static_cast<Uint8>(std::clamp(value, 0.0f, 1.0f) * 255 + 0.5f); };
    // Alpha too small for one step of a byte becomes fully transparent, which also avoids a
    // division by zero.
    if (byte(pixel.a) == 0) return {};
    return {byte(pixel.r / pixel.a), byte(pixel.g / pixel.a), byte(pixel.b / pixel.a), byte(pixel.a)};
}

std::string fontFile(const std::string& name) {
    const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str())));
    // Fontconfig expects both substitutions before a match; they apply its configuration and fill
    // in what the name leaves open.
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result{};
    const Pattern match(FcFontMatch(nullptr, wanted.get(), &result));
    FcChar8* file = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) {
        throw std::runtime_error("no font for " + name);
    }
    // The text belongs to the match, so it is copied into the result before the match is
    // destroyed.
    return reinterpret_cast<const char*>(file);
}

}  // namespace

// Keeps each font open per name and point size, since finding and loading one for every line would
// be slow. The fonts must be closed before the library shuts down.
class Rasteriser::Fonts {
public:
    Fonts() {
        if (TTF_Init() != 0) throw std::runtime_error(SDL_GetError());
    }
    ~Fonts() {
        for (const auto& [key, font] : open_) TTF_CloseFont(font);
        TTF_Quit();
    }

    TTF_Font* get(const std::string& name, int points) {
        TTF_Font*& font = open_[{name, points}];
        if (!font) font = checked(TTF_OpenFont(fontFile(name).c_str(), points));
        return font;
    }

private:
    std::map<std::pair<std::string, int>, TTF_Font*> open_;
};

Rasteriser::Rasteriser() : fonts_(std::make_unique<Fonts>()) {}
// Defined here because the owning pointer needs the complete Fonts class to delete it.
Rasteriser::~Rasteriser() = default;

Picture Rasteriser::svg(const std::string& source, Size size) {
    // The stream reads the source in place without a copy. The SVG loader leaves it open, so the
    // handle closes it here.
    const Owned<SDL_RWops, SDL_RWclose> stream(
        checked(SDL_RWFromConstMem(source.data(), static_cast<int>(source.size()))));
    return adopt(IMG_LoadSizedSVG_RW(stream.get(), size.width, size.height));
}

Picture Rasteriser::glyph(const std::string& emoji) {
    // The font holds bitmaps of one size, which is chosen by its index.
    TTF_Font* font = fonts_->get("Noto Color Emoji", 0);
    const Picture cell = adopt(TTF_RenderUTF8_Blended(font, emoji.c_str(), kWhite));
    Picture picture = cell.trimmed();
    // Emoji that the font cannot join into one come out side by side. In a cell 100 high, a width
    // above 150 counts as several.
    const bool severalCells = cell.width() > cell.height() * 3 / 2;
    if (picture.empty() || severalCells) throw std::runtime_error("the emoji font has no single glyph for " + emoji);
    return picture;
}

Picture Rasteriser::text(const std::string& line, const std::string& font, int points) {
    return adopt(TTF_RenderUTF8_Blended(fonts_->get(font, points), line.c_str(), kWhite));
}

// The ending picks the format: ".jpg" gives a JPEG, which has no alpha, and anything else a PNG.
void Rasteriser::save(const Picture& picture, const std::string& file) {
    const Surface surface(
        checked(SDL_CreateRGBSurfaceWithFormat(0, picture.width(), picture.height(), 32, SDL_PIXELFORMAT_RGBA32)));
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) rowOf(surface, y)[x] = straightColor(picture.read(x, y));
    }
    const int status = file.ends_with(".jpg") ? IMG_SaveJPG(surface.get(), file.c_str(), kJpegQuality)
                                              : IMG_SavePNG(surface.get(), file.c_str());
    if (status != 0) throw std::runtime_error(SDL_GetError());
}

}  // namespace art
