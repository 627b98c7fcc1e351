#pragma once

#include <string_view>
#include <vector>

namespace art {

/// Channels from 0 to 1, with the colour already multiplied by alpha so that pixels can be averaged.
struct Pixel {
    float r = 0, g = 0, b = 0, a = 0;

    /// Reads "#rrggbb" or "#rrggbbaa".
    static Pixel parse(std::string_view hex);

    float brightness() const { return 0.3f * r + 0.59f * g + 0.11f * b; }
    Pixel operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    Pixel operator+(Pixel other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
};

struct Size {
    int width = 0, height = 0;
};

/// A bitmap, y down.
class Picture {
public:
    Picture() = default;
    explicit Picture(Size size) : size_(size), pixels_(static_cast<size_t>(size.width) * size.height) {}

    Size size() const { return size_; }
    int width() const { return size_.width; }
    int height() const { return size_.height; }
    bool empty() const { return pixels_.empty(); }

    Pixel& at(int x, int y) { return pixels_[y * size_.width + x]; }
    /// Transparent outside the picture.
    Pixel read(int x, int y) const {
        return x < 0 || y < 0 || x >= size_.width || y >= size_.height ? Pixel{} : pixels_[y * size_.width + x];
    }
    std::vector<Pixel>& pixels() { return pixels_; }
    const std::vector<Pixel>& pixels() const { return pixels_; }

    void draw(const Picture& above, int left, int top);

    Picture padded(int margin) const;
    /// Without its transparent border.
    Picture trimmed() const;
    Picture resized(Size size) const;
    /// As large as fits into the box without changing its proportions.
    Picture fitted(Size box) const;
    Picture mirrored() const;
    /// Turned clockwise, on a canvas large enough for the corners.
    Picture rotated(float degrees) const;

private:
    Pixel sample(float x, float y) const;
    Picture transposedWithHeight(int newHeight) const;

    Size size_;
    std::vector<Pixel> pixels_;
};

}  // namespace art
