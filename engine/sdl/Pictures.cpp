/*
 * Loads image files, converts them to ARGB8888 and stretches them to the pixels asked for, in nine
 * parts so that borders scale apart from the middle. The method file fills the cache of surfaces
 * and the table of sizes; render cuts source and target alike, stretches part by part, then greys
 * the result if asked. The result borrows scratch_, which the next render overwrites.
 */
#include "engine/sdl/Pictures.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "engine/Resources.h"

namespace engine::sdl {
namespace {

constexpr std::size_t kFileCacheBytes = 16 << 20;

void stretch(SDL_Surface& source, SDL_Rect from, SDL_Surface& target, SDL_Rect to) {
    if (from.w <= 0 || from.h <= 0 || to.w <= 0 || to.h <= 0) return;
    // A source one pixel wide or high has no neighbours to blend, and equal sizes need an exact
    // copy.
    if (from.w < 2 || from.h < 2 || (from.w == to.w && from.h == to.h)) {
        SDL_SoftStretch(&source, &from, &target, &to);
    } else if (from.w > 2 * to.w && from.h > 2 * to.h) {
        // Linear filtering skips pixels when it shrinks by more than half.
        const SDL_Rect half{0, 0, from.w / 2, from.h / 2};
        const auto step = blankSurface(half.w, half.h);
        SDL_SoftStretchLinear(&source, &from, step.get(), &half);
        // From 100 to 20 pixels a side the way goes by 50 and 25, and the last step is linear.
        stretch(*step, half, target, to);
    } else {
        SDL_SoftStretchLinear(&source, &from, &target, &to);
    }
}

/// The four cuts along one side; borders that do not fit shrink.
std::array<int, 4> cuts(int start, int length, double first, double last) {
    // Borders of 30 and 50 on a length of 40 get a fit of 0.5 and the cuts 0, 15, 15, 40.
    const double fit = first + last > length ? length / (first + last) : 1;
    const int head = static_cast<int>(std::lround(first * fit));
    // Both borders may round up: 3 and 3 on a length of 3 give 2 and 2, so the tail is held to 1.
    const int tail = std::min(length - head, static_cast<int>(std::lround(last * fit)));
    return {start, start + head, start + length - tail, start + length};
}

std::span<Uint32> pixelsOf(SDL_Surface& surface) {
    return {static_cast<Uint32*>(surface.pixels), bytesOf(surface) / sizeof(Uint32)};
}

void turnGrey(SDL_Surface& surface) {
    for (Uint32& pixel : pixelsOf(surface)) {
        // The weights add up to 7, so the divisor 9 also darkens: white becomes 1785 / 9 = 198.
        const Uint32 level = ((pixel >> 16 & 0xFF) * 2 + (pixel >> 8 & 0xFF) * 4 + (pixel & 0xFF)) / 9;
        pixel = (pixel & 0xFF000000) | level * 0x010101;
    }
}

bool opaque(SDL_Surface& surface) {
    // Stretching rounds full opacity down a little.
    return std::ranges::all_of(pixelsOf(surface), [](Uint32 pixel) { return pixel >> 24 >= 0xFC; });
}

}  // namespace

Pictures::Pictures(Resources& resources) : resources_(resources), files_(kFileCacheBytes) {}

SDL_Surface* Pictures::file(const std::string& path) {
    if (const auto* known = files_.find(path)) return known->get();
    const auto fullPath = resources_.find(path);
    const Owned<SDL_Surface> loaded(fullPath ? IMG_Load(fullPath->c_str()) : nullptr);
    if (!loaded) return nullptr;
    auto surface = own(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0), path);
    // Kept apart from the surfaces, so that sizeOf can answer without the surface at hand.
    sizes_[path] = {static_cast<double>(surface->w), static_cast<double>(surface->h)};
    // Measured before the move, because arguments are evaluated in no fixed order.
    const std::size_t bytes = bytesOf(*surface);
    return files_.put(path, std::move(surface), bytes).get();
}

std::optional<Size> Pictures::sizeOf(const std::string& path) {
    if (!sizes_.contains(path) && !file(path)) return std::nullopt;
    return sizes_[path];
}

Owned<SDL_Surface> Pictures::render(const Picture& picture, SDL_Point pixels, double pixelsPerUnit, bool grey) {
    SDL_Surface* source = file(picture.path);
    if (!source) return nullptr;
    const Rect whole{0, 0, static_cast<double>(source->w), static_cast<double>(source->h)};
    const Rect part = picture.source.empty() ? whole : picture.source.intersection(whole);
    const Insets& slice = picture.slice;
    // The slice counts in picture pixels here, and below in target pixels at the given density.
    const auto fromX = cuts(static_cast<int>(part.x), static_cast<int>(part.width), slice.left, slice.right);
    const auto fromY = cuts(static_cast<int>(part.y), static_cast<int>(part.height), slice.top, slice.bottom);
    const auto toX = cuts(0, pixels.x, slice.left * pixelsPerUnit, slice.right * pixelsPerUnit);
    const auto toY = cuts(0, pixels.y, slice.top * pixelsPerUnit, slice.bottom * pixelsPerUnit);

    // Zeros leave transparent whatever stretch skips.
    scratch_.assign(static_cast<std::size_t>(pixels.x) * static_cast<std::size_t>(pixels.y), 0);
    auto result = own(SDL_CreateRGBSurfaceWithFormatFrom(scratch_.data(), pixels.x, pixels.y, 32, pixels.x * 4,
                                                         SDL_PIXELFORMAT_ARGB8888),
                      "a surface");
    for (std::size_t y = 0; y < 3; ++y) {
        for (std::size_t x = 0; x < 3; ++x) {
            stretch(*source, {fromX[x], fromY[y], fromX[x + 1] - fromX[x], fromY[y + 1] - fromY[y]}, *result,
                    {toX[x], toY[y], toX[x + 1] - toX[x], toY[y + 1] - toY[y]});
        }
    }
    if (grey) turnGrey(*result);
    // Renderer::upload reads this blend mode to mark the sprite as opaque.
    if (opaque(*result)) SDL_SetSurfaceBlendMode(result.get(), SDL_BLENDMODE_NONE);
    return result;
}

void Pictures::forget() {
    files_.reset(kFileCacheBytes);
    sizes_.clear();
    // A clear() would keep the memory.
    scratch_ = std::vector<Uint32>();
}

}  // namespace engine::sdl
