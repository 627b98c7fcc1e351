/*
 * Runs the ordinary renderer on a surface in memory and lets the result be saved, read by pixel or
 * compared. Parts keeps the surface together with the renderer that draws on it, and resize
 * exchanges both. The reading methods look straight at the surface, so they show what the renderer
 * has already carried out.
 */
#include "engine/sdl/Offscreen.h"

#include <SDL_image.h>

#include <cstring>

#include "engine/sdl/Renderer.h"

namespace engine {

namespace {

// Fractions of a pixel are cut off. The format has no alpha: its top byte is unused.
sdl::Owned<SDL_Surface> surfaceOf(Size pixels) {
    return sdl::own(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(pixels.width), static_cast<int>(pixels.height),
                                                   32, SDL_PIXELFORMAT_RGB888),
                    "a surface");
}

sdl::Owned<SDL_Renderer> rendererOn(SDL_Surface* surface) {
    return sdl::own(SDL_CreateSoftwareRenderer(surface), "a renderer");
}

}  // namespace

struct Offscreen::Parts {
    // Declared before the renderer, so that it is made first and freed last.
    sdl::Owned<SDL_Surface> surface;
    sdl::Renderer renderer;

    Parts(Resources& resources, Size pixels, Size layoutSize)
        : surface(surfaceOf(pixels)), renderer(rendererOn(surface.get()), resources, layoutSize, surface.get()) {}
};

Offscreen::Offscreen(Resources& resources, Size pixels, Size layoutSize)
    : parts_(std::make_unique<Parts>(resources, pixels, layoutSize)) {}

Offscreen::~Offscreen() = default;

Graphics& Offscreen::graphics() {
    return parts_->renderer;
}

void Offscreen::resize(Size pixels) {
    sdl::Owned<SDL_Surface> surface = surfaceOf(pixels);
    // The renderer moves to the new surface before the assignment below frees the old one.
    parts_->renderer.setOutput(rendererOn(surface.get()), surface.get());
    parts_->surface = std::move(surface);
}

void Offscreen::savePng(const std::string& path) const {
    if (IMG_SavePNG(parts_->surface.get(), path.c_str()) != 0) throw std::runtime_error("cannot write " + path);
}

Color Offscreen::pixel(int x, int y) const {
    const SDL_Surface& surface = *parts_->surface;
    if (x < 0 || y < 0 || x >= surface.w || y >= surface.h) throw std::out_of_range("no such pixel");
    Color color;
    // In a canvas 4 pixels wide, (1, 2) is element 2 * 4 + 1 = 9.
    SDL_GetRGB(static_cast<const Uint32*>(surface.pixels)[y * surface.w + x], surface.format, &color.r, &color.g,
               &color.b);
    return color;
}

}  // namespace engine

namespace engine {

Size Offscreen::pixels() const {
    return {static_cast<double>(parts_->surface->w), static_cast<double>(parts_->surface->h)};
}

Vec2 Offscreen::toLayout(Vec2 pixel) const {
    return parts_->renderer.toLayout(pixel);
}

std::optional<std::pair<int, int>> Offscreen::firstDifference(const Offscreen& other) const {
    const SDL_Surface& mine = *parts_->surface;
    const SDL_Surface& theirs = *other.parts_->surface;
    if (mine.w != theirs.w || mine.h != theirs.h) return std::pair{0, 0};
    const auto width = static_cast<std::size_t>(mine.w);
    for (int y = 0; y < mine.h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(mine.pixels) + y * mine.pitch);
        const auto* twin = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(theirs.pixels) + y * theirs.pitch);
        // Equal bytes settle a row at once; unequal ones may still differ in the unused byte
        // alone, so the loop below decides.
        if (std::memcmp(row, twin, width * sizeof(Uint32)) == 0) continue;
        // The unused byte of each pixel does not count.
        for (std::size_t x = 0; x < width; ++x) {
            if ((row[x] & 0xFFFFFF) != (twin[x] & 0xFFFFFF)) return std::pair{static_cast<int>(x), y};
        }
    }
    return std::nullopt;
}

}  // namespace engine
