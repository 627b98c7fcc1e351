/*
 * Holds the bitmap operations that the filters and the painter build on: reading colours, drawing
 * one picture over another, trimming, scaling, mirroring and turning. Apart from draw, which
 * changes its target, each returns a new picture. Reads beyond the edge give transparent pixels,
 * so the sampling code needs no special cases at the border.
 */
#include "tools/art/Picture.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace art {

Pixel Pixel::parse(std::string_view hex) {
    if (!hex.starts_with('#') || (hex.size() != 7 && hex.size() != 9)) {
        throw std::runtime_error("not a colour: " + std::string(hex));
    }
    const auto channel = [&](size_t index) {
        return std::stoi(std::string(hex.substr(1 + 2 * index, 2)), nullptr, 16) / 255.0f;
    };
    // Multiplies the colour by alpha: "#ff000080" becomes red 0.5 and alpha 0.5, roughly.
    return Pixel{channel(0), channel(1), channel(2), 1} * (hex.size() == 9 ? channel(3) : 1);
}

void Picture::draw(const Picture& above, int left, int top) {
    // The limits clip the upper picture to this one, so negative or overhanging positions are
    // allowed.
    for (int y = std::max(top, 0); y < std::min(top + above.height(), height()); ++y) {
        for (int x = std::max(left, 0); x < std::min(left + above.width(), width()); ++x) {
            const Pixel pixel = above.read(x - left, y - top);
            // The upper colour already contains its alpha, so only the lower pixel is weighted.
            at(x, y) = pixel + at(x, y) * (1 - pixel.a);
        }
    }
}

Picture Picture::padded(int margin) const {
    Picture result({width() + 2 * margin, height() + 2 * margin});
    result.draw(*this, margin, margin);
    return result;
}

Picture Picture::trimmed() const {
    // Starts with an inside-out box that each visible pixel widens. Right and bottom lie one past
    // the last pixel; if nothing is visible the box stays inside out and the result is empty.
    int left = width(), top = height(), right = 0, bottom = 0;
    for (int y = 0; y < height(); ++y) {
        for (int x = 0; x < width(); ++x) {
            if (read(x, y).a == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = std::max(bottom, y + 1);
        }
    }
    if (right <= left) return {};
    Picture result({right - left, bottom - top});
    result.draw(*this, -left, -top);
    return result;
}

// Resamples each row with a tent filter and stores it as a column, so two passes resize both axes.
Picture Picture::transposedWithHeight(int newHeight) const {
    Picture result({height(), newHeight});
    const float step = static_cast<float>(width()) / newHeight;
    // When shrinking, the filter widens so that no source pixel is skipped; when enlarging, it
    // stays at one pixel and blends neighbours.
    const float reach = std::max(step, 1.0f);
    for (int target = 0; target < newHeight; ++target) {
        // Maps pixel centres to each other. From 4 pixels to 2 the step is 2, and target 0 has its
        // centre at 0.5, between the first two source pixels.
        const float centre = (target + 0.5f) * step - 0.5f;
        const int first = std::max(0, static_cast<int>(std::ceil(centre - reach)));
        const int last = std::min(width() - 1, static_cast<int>(centre + reach));
        for (int y = 0; y < height(); ++y) {
            Pixel sum;
            float total = 0;
            for (int x = first; x <= last; ++x) {
                const float weight = 1 - std::abs(x - centre) / reach;
                sum = sum + read(x, y) * weight;
                total += weight;
            }
            // Dividing by the weights actually used keeps the edges from darkening where the
            // filter is cut off.
            result.at(y, target) = sum * (1 / total);
        }
    }
    return result;
}

Picture Picture::resized(Size size) const {
    return transposedWithHeight(size.width).transposedWithHeight(size.height);
}

Picture Picture::fitted(Size box) const {
    // The tighter side decides: 200 by 100 in a box of 50 by 50 becomes 50 by 25. A very thin
    // picture still keeps at least one pixel.
    const float scale = std::min(static_cast<float>(box.width) / width(), static_cast<float>(box.height) / height());
    const auto scaled = [&](int length) { return std::max(1, static_cast<int>(std::lround(length * scale))); };
    return resized({scaled(width()), scaled(height())});
}

Picture Picture::mirrored() const {
    Picture result(size_);
    for (int y = 0; y < height(); ++y) {
        for (int x = 0; x < width(); ++x) result.at(x, y) = read(width() - 1 - x, y);
    }
    return result;
}

Pixel Picture::sample(float x, float y) const {
    // Rounds down rather than towards zero, since turned coordinates can be negative.
    const int left = static_cast<int>(std::floor(x)), top = static_cast<int>(std::floor(y));
    const auto row = [&](int line) { return read(left, line) * (left + 1 - x) + read(left + 1, line) * (x - left); };
    return row(top) * (top + 1 - y) + row(top + 1) * (y - top);
}

// Goes over the target and looks up where each pixel came from, turning back around the centre, so
// no holes appear. At 90 degrees, 30 by 10 becomes 10 by 30.
Picture Picture::rotated(float degrees) const {
    const float angle = degrees * std::numbers::pi_v<float> / 180;
    const float cosine = std::cos(angle), sine = std::sin(angle);
    const auto extent = [&](int along, int across) {
        return static_cast<int>(std::lround(along * std::abs(cosine) + across * std::abs(sine)));
    };
    Picture result({extent(width(), height()), extent(height(), width())});
    for (int y = 0; y < result.height(); ++y) {
        for (int x = 0; x < result.width(); ++x) {
            const float dx = x - (result.width() - 1) / 2.0f, dy = y - (result.height() - 1) / 2.0f;
            result.at(x, y) =
                sample(dx * cosine + dy * sine + (width() - 1) / 2.0f, dy * cosine - dx * sine + (height() - 1) / 2.0f);
        }
    }
    return result;
}

}  // namespace art
