/*
 * Changes the colours of a picture in place, or returns a larger copy with a blur, an outline or a
 * halo. Everything works on colours already multiplied by alpha, so a filter that changes alpha
 * scales the colour with it, and one that changes colour alone must not let a channel exceed
 * alpha. The halo is built from the blur, and the blur from repeated box averages.
 */
#include "tools/art/Filters.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace art {
namespace {

// Hashes a grid point to a repeatable value from -1 up to just below 1. The unsigned products wrap
// around by design; the top 16 bits, 0 to 65535, are then scaled.
float latticeNoise(uint32_t x, uint32_t y) {
    uint32_t hash = x * 374761393u + y * 668265263u;
    hash = (hash ^ (hash >> 13)) * 1274126177u;
    return (hash >> 16) / 32768.0f - 1;
}

// Blends the four surrounding grid points in proportion to distance. The casts cut towards zero,
// so the coordinates must not be negative.
float smoothNoise(float x, float y) {
    const int left = static_cast<int>(x), top = static_cast<int>(y);
    const auto row = [&](int line) {
        return latticeNoise(left, line) * (left + 1 - x) + latticeNoise(left + 1, line) * (x - left);
    };
    return row(top) * (top + 1 - y) + row(top + 1) * (y - top);
}

// Averages along rows and writes them as columns, so that the next call handles the other axis.
// Pixels beyond the edge count as transparent but stay in the divisor, which makes the edges fade
// out.
Picture boxBlurredAndTransposed(const Picture& picture, int reach) {
    Picture result({picture.height(), picture.width()});
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            Pixel sum;
            for (int offset = -reach; offset <= reach; ++offset) sum = sum + picture.read(x + offset, y);
            result.at(y, x) = sum * (1.0f / (2 * reach + 1));
        }
    }
    return result;
}

}  // namespace

// A pixel of brightness 0.31 gets half the colour, and one of 0.81 lies halfway between the colour
// and white. The pixel's own alpha is kept.
void tint(Picture& picture, Pixel color) {
    // Up to this brightness a pixel runs from black to the colour, above it from the colour to white.
    constexpr float kPivot = 0.62f;
    // A strength of zero changes nothing, and dividing by it below would fail.
    if (color.a == 0) return;
    const Pixel hue = color * (1 / color.a);
    for (Pixel& pixel : picture.pixels()) {
        if (pixel.a == 0) continue;
        const float level = pixel.brightness() / pixel.a;
        const auto channel = [&](float value) {
            return level < kPivot ? value * level / kPivot : value + (1 - value) * (level - kPivot) / (1 - kPivot);
        };
        const Pixel tinted{channel(hue.r), channel(hue.g), channel(hue.b), 1};
        pixel = tinted * (pixel.a * color.a) + pixel * (1 - color.a);
    }
}

void shade(Picture& picture, Pixel top, Pixel bottom) {
    for (int y = 0; y < picture.height(); ++y) {
        // Taken at the middle of the row: two rows get depths 0.25 and 0.75, not the pure end
        // colours.
        const float depth = (y + 0.5f) / picture.height();
        const Pixel factor = top * (1 - depth) + bottom * depth;
        for (int x = 0; x < picture.width(); ++x) {
            Pixel& pixel = picture.at(x, y);
            pixel = {pixel.r * factor.r, pixel.g * factor.g, pixel.b * factor.b, pixel.a * factor.a};
        }
    }
}

void fade(Picture& picture, float opacity) {
    for (Pixel& pixel : picture.pixels()) pixel = pixel * std::clamp(opacity, 0.0f, 1.0f);
}

void roughen(Picture& picture, float strength, Size cell) {
    constexpr float kDetail = 2.7f;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const float u = static_cast<float>(x) / cell.width, v = static_cast<float>(y) / cell.height;
            const float factor = 1 + strength * (smoothNoise(u, v) + smoothNoise(u * kDetail, v * kDetail) / 2);
            Pixel& pixel = picture.at(x, y);
            // The limit at alpha keeps the colour valid as a premultiplied one when the noise
            // brightens it.
            for (float* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = std::min(*channel * factor, pixel.a);
        }
    }
}

void mask(Picture& picture, const Picture& stencil) {
    // Centres the stencil on the picture. Where a smaller stencil does not reach, it reads as
    // transparent and the picture is erased.
    const int left = (stencil.width() - picture.width()) / 2, top = (stencil.height() - picture.height()) / 2;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.at(x, y) = picture.at(x, y) * stencil.read(x + left, y + top).a;
    }
}

Picture blurred(const Picture& picture, int radius) {
    // Two box blurs along each axis come close to a bell curve.
    constexpr int kPasses = 4;
    // Each axis is blurred twice, and each time the picture spreads by reach, so a margin of twice
    // the reach holds it all. Radius 5 gives reach 3 and margin 6. The number of passes must stay
    // even, or the result would come out transposed.
    const int reach = (radius + 1) / 2;
    Picture result = picture.padded(2 * reach);
    for (int pass = 0; pass < kPasses; ++pass) result = boxBlurredAndTransposed(result, reach);
    return result;
}

Picture outlined(const Picture& picture, Pixel color, float width) {
    const int reach = static_cast<int>(std::ceil(width));
    Picture result({picture.width() + 2 * reach, picture.height() + 2 * reach});
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            // Softens the rim: with width 1.5, an offset of 1 pixel covers fully and one of 2
            // pixels covers half.
            const float cover = std::min(width + 1 - std::hypot(static_cast<float>(dx), static_cast<float>(dy)), 1.0f);
            if (cover <= 0) continue;
            for (int y = 0; y < picture.height(); ++y) {
                for (int x = 0; x < picture.width(); ++x) {
                    float& alpha = result.at(x + reach + dx, y + reach + dy).a;
                    // Takes the strongest cover instead of a sum, so overlapping stamps do not
                    // push alpha above 1.
                    alpha = std::max(alpha, picture.read(x, y).a * cover);
                }
            }
        }
    }
    for (Pixel& pixel : result.pixels()) pixel = color * pixel.a;
    result.draw(picture, reach, reach);
    return result;
}

Picture haloed(const Picture& picture, Pixel color, int radius, int drop) {
    Picture halo = blurred(picture, radius);
    for (Pixel& pixel : halo.pixels()) pixel = color * pixel.a;
    Picture result({halo.width() + 2 * drop, halo.height() + 2 * drop});
    // The canvas has room for the drop on every side, so the picture stays centred. With drop 3
    // the halo would be centred at 3 and is drawn at 6, which puts it 3 pixels lower.
    result.draw(halo, drop, 2 * drop);
    const int margin = (result.width() - picture.width()) / 2;
    result.draw(picture, margin, margin);
    return result;
}

}  // namespace art
