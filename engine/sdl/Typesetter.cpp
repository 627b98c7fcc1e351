/*
 * Sets a line of text as a bitmap by stamping cached glyph shapes onto one transparent surface. A
 * line is first laid out with advances measured at one large size, and the glyphs are then drawn
 * at the size asked for. Both steps take the same shared fonts, opened on first use, and change
 * their size, so each step sets the size again before it uses a font.
 */
#include "engine/sdl/Typesetter.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Files.h"
#include "engine/text/Utf8.h"

namespace engine::sdl {
namespace {

/// Advances are measured this large, so that a line has the same length at every scale.
constexpr int kMeasuringSize = 512;
constexpr std::size_t kGlyphCacheBytes = 4 << 20;
// The map is emptied once it has gone past this, so it holds at most 20001 advances.
constexpr std::size_t kMostAdvances = 20000;
// Unicode ends at 0x10FFFF, so this bit never meets a character's own: a bold 'A' is kept under
// 0x80000041.
constexpr char32_t kBoldBit = 1U << 31;
constexpr int kWidestBitmap = 8192;

// Gives an empty string when nothing matches. The path is copied into the result before the match,
// which owns the characters, is destroyed.
std::string findFontFile(const char* wanted) {
    using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
    const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcInitLoadConfigAndFonts(), FcConfigDestroy);
    const Pattern pattern(FcNameParse(reinterpret_cast<const FcChar8*>(wanted)), FcPatternDestroy);
    // Both substitutions have to come before the match, which compares the completed pattern with
    // the installed fonts.
    FcConfigSubstitute(config.get(), pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result{};
    const Pattern match(FcFontMatch(config.get(), pattern.get(), &result), FcPatternDestroy);
    FcChar8* file = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) return {};
    return reinterpret_cast<const char*>(file);
}

int rounded(double pixels) {
    return static_cast<int>(std::lround(pixels));
}

}  // namespace

// `fontFor` relies on this order: regular, bold, then the two fallbacks.
Typesetter::Typesetter()
    : faces_{Face{"Carlito"}, Face{"Carlito:bold"}, Face{"DejaVu Sans"}, Face{"Droid Sans Fallback"}},
      glyphs_(kGlyphCacheBytes) {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot use fonts: ") + TTF_GetError());
}

Typesetter::~Typesetter() {
    // The members would be destroyed only after this body, and so after TTF_Quit, but fonts have
    // to be closed before it.
    for (Face& face : faces_) face.font.reset();
    TTF_Quit();
}

// The stream reads the bytes in place, so they stay in the face beside the font. If the file gives
// no bytes, no font opens and this throws.
TTF_Font* Typesetter::opened(Face& face) {
    if (face.font) return face.font.get();
    face.bytes = readFile(findFontFile(face.pattern)).value_or("");
    face.font.reset(
        TTF_OpenFontRW(SDL_RWFromConstMem(face.bytes.data(), static_cast<int>(face.bytes.size())), 1, kMeasuringSize));
    if (!face.font) throw std::runtime_error(std::string("the font ") + face.pattern + " is not installed");
    TTF_SetFontHinting(face.font.get(), TTF_HINTING_LIGHT);
    return face.font.get();
}

// The fallbacks have no bold face, so a bold character taken from them looks like the plain one.
// If no font has the character, the first one draws its sign for a missing glyph.
TTF_Font* Typesetter::fontFor(char32_t character, bool bold) {
    Face& first = faces_[bold ? 1 : 0];
    for (Face* face : {&first, &faces_[2], &faces_[3]}) {
        if (TTF_GlyphIsProvided32(opened(*face), character)) return opened(*face);
    }
    return opened(first);
}

// The result is a fraction of the font size: 256 pixels at 512 give 0.5, which `render` turns into
// 10 pixels at size 20. If the metrics fail, the character is remembered with no width.
double Typesetter::advance(char32_t character, bool bold) {
    const char32_t key = character | (bold ? kBoldBit : 0);
    if (const auto found = advances_.find(key); found != advances_.end()) return found->second;
    if (advances_.size() > kMostAdvances) advances_.clear();
    TTF_Font* font = fontFor(character, bold);
    TTF_SetFontSize(font, kMeasuringSize);
    int pixels = 0;
    TTF_GlyphMetrics32(font, character, nullptr, nullptr, nullptr, nullptr, &pixels);
    return advances_[key] = static_cast<double>(pixels) / kMeasuringSize;
}

// Shapes are white, so that the colour modulation in `render` can give one cached shape any
// colour. The pen is where the character's origin lies in the surface: with a left edge at -2 and
// an outline of 3 it is 5 pixels in.
const Typesetter::Bitmap& Typesetter::glyph(char32_t character, bool bold, int pixelSize, int outline) {
    const std::string key = cacheKey("", character, bold, pixelSize, outline);
    if (const Bitmap* known = glyphs_.find(key)) return *known;

    TTF_Font* font = fontFor(character, bold);
    TTF_SetFontSize(font, pixelSize);
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr);
    Bitmap bitmap{nullptr, {std::max(0, -left) + outline, std::max(top, TTF_FontAscent(font)) + outline}};
    TTF_SetFontOutline(font, outline);
    bitmap.surface.reset(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}));
    // The font is shared with `advance` and with plain glyphs, which expect no outline.
    TTF_SetFontOutline(font, 0);
    const std::size_t bytes = bitmap.surface ? bytesOf(*bitmap.surface) : 0;
    return glyphs_.put(key, std::move(bitmap), bytes);
}

Typesetter::Bitmap Typesetter::render(std::string_view text, const TextStyle& style, double pixelsPerUnit) {
    const double size = style.size * pixelsPerUnit;
    const int pixelSize = std::max(1, rounded(size));
    const int outline = rounded(style.outline * pixelsPerUnit);
    const int shadow = style.shadow ? std::max(1, rounded(1.5 * pixelsPerUnit)) : 0;
    const int margin = outline + shadow + pixelSize / 8 + 1;

    // Places are fixed once, so that shadow, outline and fill line up. Since x stays unrounded,
    // errors do not add up: from 12, advances of 10.4 lead to 22 and then 33.
    std::vector<std::pair<char32_t, int>> places;
    double x = margin;
    for (const char32_t character : decodeUtf8(text)) {
        if (x + size + margin > kWidestBitmap) break;
        if (character != ' ') places.emplace_back(character, rounded(x));
        x += advance(character, style.bold) * size;
    }
    if (places.empty()) return {};

    const int baseline = pixelSize + outline;
    Bitmap line{blankSurface(rounded(x) + margin, baseline + pixelSize / 3 + outline + shadow), {margin, baseline}};
    const auto stamp = [&](Color color, int glyphOutline, int shift) {
        for (const auto& [character, left] : places) {
            const Bitmap& shape = glyph(character, style.bold, pixelSize, glyphOutline);
            if (!shape.surface) continue;
            SDL_Rect target{left + shift - shape.pen.x, baseline + shift - shape.pen.y, 0, 0};
            // Set before each blit, because the shadow and the fill may use the same cached shape.
            SDL_SetSurfaceColorMod(shape.surface.get(), color.r, color.g, color.b);
            SDL_BlitSurface(shape.surface.get(), nullptr, line.surface.get(), &target);
        }
    };
    // Soft edges blend toward the colour that the transparent ground has.
    const Color ground = outline > 0 || shadow > 0 ? kBlack : style.color;
    SDL_FillRect(line.surface.get(), nullptr, SDL_MapRGBA(line.surface->format, ground.r, ground.g, ground.b, 0));
    if (shadow > 0) stamp(kBlack, outline, shadow);
    if (outline > 0) stamp(kBlack, outline, 0);
    stamp(style.color, 0, 0);
    return line;
}

}  // namespace engine::sdl
