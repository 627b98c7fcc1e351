#pragma once

#include <SDL_ttf.h>

#include <array>
#include <unordered_map>

#include "engine/BoundedCache.h"
#include "engine/Graphics.h"
#include "engine/sdl/Owned.h"

namespace engine::sdl {

/// Turns text into pixels, taking each character from the first of the game's fonts that has it.
class Typesetter {
public:
    struct Bitmap {
        /// Null when there is nothing to see.
        Owned<SDL_Surface> surface;
        /// Where the baseline starts in the surface.
        SDL_Point pen{};
    };

    Typesetter();
    ~Typesetter();

    double advance(char32_t character, bool bold);
    Bitmap render(std::string_view text, const TextStyle& style, double pixelsPerUnit);

private:
    struct Face {
        const char* pattern;
        /// The file, which the font reads for as long as it lives.
        std::string bytes;
        std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> font{nullptr, TTF_CloseFont};
    };

    static TTF_Font* opened(Face& face);
    TTF_Font* fontFor(char32_t character, bool bold);
    const Bitmap& glyph(char32_t character, bool bold, int pixelSize, int outline);

    std::array<Face, 4> faces_;
    std::unordered_map<char32_t, double> advances_;
    BoundedCache<Bitmap> glyphs_;
};

}  // namespace engine::sdl
