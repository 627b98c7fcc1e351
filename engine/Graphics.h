#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/Color.h"
#include "engine/Geometry.h"

namespace engine {

/// An image file, or a part of one, and how it stretches.
struct Picture {
    std::string path;
    /// In pixels from the top left corner; empty for the whole image.
    Rect source;
    /// The borders that keep their size when the picture is stretched.
    Insets slice;

    friend bool operator==(const Picture&, const Picture&) = default;
};

struct TextStyle {
    double size = 25;
    Color color = kWhite;
    bool bold = false;
    /// The width of a black outline.
    double outline = 0;
    bool shadow = false;
};

/// Where and how strongly something is drawn.
struct Paint {
    /// From the drawn node's coordinates to the window's.
    Transform transform;
    double alpha = 1;
    Color tint = kWhite;
    bool additive = false;
    bool grey = false;
};

/// Pixels that a drawing replaces, in the terms of the graphics that drew it.
struct CoveredPixels;

/// What a drawing replaces of the pixels below it, whatever they were.
struct Cover {
    /// A window area, in whole pixels of the output, all of whose pixels it replaces.
    Rect whole;
    /// The window area around all of the pixels that it replaces, and those pixels, which only the graphics that made
    /// them read, while the frame is kept.
    Rect around;
    std::shared_ptr<const CoveredPixels> pixels;
};

/// Measures and draws, in the window's layout units.
class Graphics {
public:
    virtual ~Graphics() = default;

    /// Nothing when the file is missing or is no image.
    virtual std::optional<Size> imageSize(const std::string& path) = 0;
    /// How far a character moves the pen at font size 1.
    virtual double advance(char32_t character, bool bold) = 0;
    /// Makes every image be read from its file again.
    virtual void forgetImages() = 0;

    /// Whether the pixels of the last frame are still there and in place, so that the next frame may draw only some
    /// areas of the window. False before the first frame and after a change of the output's size.
    virtual bool keepsFrame() const = 0;
    /// The window area rounded out to whole pixels of the output, with a margin for the pixels that a drawing may
    /// smear beyond its box. Valid while the frame is kept.
    virtual Rect pixelArea(const Rect& windowArea) const = 0;
    /// The whole pixels that drawing under that clip may reach, as a window area.
    virtual Rect clipArea(const Rect& clip) const = 0;
    /// Starts a frame that draws and shows only these areas of pixels (see `pixelArea`), or the whole output when
    /// there are none. It clears them to black.
    virtual void beginFrame(std::span<const Rect> areas = {}) = 0;
    virtual void endFrame() = 0;
    virtual void setClip(const Rect& windowArea) = 0;
    /// Keeps all drawing within one of the frame's areas, besides the clip, until the next call; an empty area lifts
    /// that.
    virtual void confine(const Rect& area) = 0;
    virtual void fill(const Rect& area, Color color, const Paint& paint) = 0;
    /// Stretches the picture over the area and shows that share of it from the left.
    virtual void drawPicture(const Picture& picture, const Rect& area, const Paint& paint, double share) = 0;
    /// One line, starting on the baseline at `pen`.
    virtual void drawText(std::string_view text, const TextStyle& style, Vec2 pen, const Paint& paint) = 0;
    /// The window area whose pixels drawing the picture so may change: the box around the area's share, or less where
    /// the graphics know that the pixels reach less far, as those of a turned picture with clear corners.
    virtual Rect paintedArea(const Picture& picture, const Rect& area, const Paint& paint, double share) = 0;
    /// Whether a picture or a line drawn over that area with that paint is stretched from the pixels made for it, so
    /// that cutting it off, as a clip does, also changes the pixels that remain.
    virtual bool stretches(const Rect& area, const Paint& paint) const = 0;
    /// What the picture replaces, whatever lay below, when all of it is drawn over that area with that paint under
    /// that clip; nothing when it blends every pixel or when that is not known yet.
    virtual Cover coverOf(const Picture& picture, const Rect& area, const Paint& paint, const Rect& clip) = 0;
    /// Until the next call, the drawing may leave out the pixels that a drawing still to come replaces by that cover,
    /// since none of them would show; none draws all of them again.
    virtual void hideUnder(const Cover* later) = 0;
    /// The box, in the drawing's coordinates, that `drawText` would cover with those arguments.
    virtual Rect textArea(std::string_view text, const TextStyle& style, Vec2 pen, const Paint& paint) = 0;
};

}  // namespace engine
