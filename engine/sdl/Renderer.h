#pragma once

#include <memory>
#include <vector>

#include "engine/sdl/CanvasPixels.h"
#include "engine/sdl/Pictures.h"
#include "engine/sdl/Typesetter.h"

namespace engine::sdl {

/// Draws the layout area as large as it fits into the output, centred. Pictures and lines of text are made once at
/// the output's resolution and then only copied.
///
/// A software renderer keeps its frame, so that the next may draw only some areas; when it draws into a window, which
/// it then names, only those areas are shown.
class Renderer final : public Graphics {
public:
    Renderer(Owned<SDL_Renderer> renderer, Resources& resources, Size layoutSize, SDL_Window* window = nullptr);
    /// A software renderer of that surface.
    Renderer(Owned<SDL_Renderer> renderer, Resources& resources, Size layoutSize, SDL_Surface* canvas);

    /// Draws from now on into another output, with the surface of a software renderer when there is one; every image
    /// is made anew for it.
    void setOutput(Owned<SDL_Renderer> renderer, SDL_Surface* canvas = nullptr);

    /// From a pixel of the output to window coordinates.
    Vec2 toLayout(Vec2 pixel) const { return toPixels_.applyInverse(pixel); }

    std::optional<Size> imageSize(const std::string& path) override { return pictures_.sizeOf(path); }
    double advance(char32_t character, bool bold) override { return typesetter_.advance(character, bold); }
    void forgetImages() override;
    bool keepsFrame() const override;
    Rect pixelArea(const Rect& windowArea) const override;
    Rect clipArea(const Rect& clip) const override;
    void beginFrame(std::span<const Rect> areas) override;
    void endFrame() override;
    void setClip(const Rect& windowArea) override;
    void confine(const Rect& area) override;
    void fill(const Rect& area, Color color, const Paint& paint) override;
    void drawPicture(const Picture& picture, const Rect& area, const Paint& paint, double share) override;
    void drawText(std::string_view text, const TextStyle& style, Vec2 pen, const Paint& paint) override;
    Rect textArea(std::string_view text, const TextStyle& style, Vec2 pen, const Paint& paint) override;
    Rect paintedArea(const Picture& picture, const Rect& area, const Paint& paint, double share) override;
    bool stretches(const Rect& area, const Paint& paint) const override;
    Cover coverOf(const Picture& picture, const Rect& area, const Paint& paint, const Rect& clip) override;
    void hideUnder(const Cover* later) override;

private:
    struct Sprite {
        Owned<SDL_Texture> texture;
        SDL_Point size{};
        SDL_Point pen{};
        bool opaque = false;
        /// A texture of the software renderer whose pixels the copies of our own read.
        bool readable = false;
        /// How far from the centre its pixels are not clear; measured when it is first needed.
        mutable std::optional<double> reach;
        /// Its opaque pixels, row by row; measured when it is first asked what it covers.
        mutable std::shared_ptr<const OpaqueRuns> opaqueRuns;
    };

    /// Which sprite a picture drawn over that area with that paint needs, and how it is made.
    struct SpriteOrder {
        std::string key;
        SDL_Point pixels{};
        double density = 1;
    };

    SpriteOrder orderOf(const Picture& picture, const Rect& area, const Paint& paint) const;
    /// Where an upright picture drawn over that area with that paint goes at its sprite's own size; none when its
    /// sprite is not made yet or is stretched there.
    const Sprite* unstretched(const Picture& picture, const Rect& area, const Paint& paint, SDL_Rect& target);
    const OpaqueRuns* opaqueRunsOf(const Sprite& sprite) const;
    /// None when its pixels cannot be read.
    std::optional<double> reachOf(const Sprite& sprite) const;
    /// Where an upright copy of a sprite of that size goes.
    SDL_Rect uprightTarget(const Rect& area, const Paint& paint, SDL_Point source) const;
    const Sprite& upload(BoundedCache<Sprite>& cache, const std::string& key, const Owned<SDL_Surface>& surface,
                         SDL_Point pen);
    const Sprite& line(std::string_view text, const TextStyle& style, double density);
    Rect lineArea(const Sprite& sprite, Vec2 pen, double density) const;
    Owned<SDL_Texture> textureOf(SDL_Surface& surface, bool& readable) const;
    void copy(const Sprite& sprite, Rect area, const Paint& paint, double share);
    /// Copies of our own straight onto the software renderer's canvas, as the renderer would make them but without
    /// the surfaces that it makes for every turned copy and with wider steps; false when this one is not of that kind.
    bool drewUpright(const Sprite& sprite, const SDL_Rect& part, const SDL_Rect& target, const Paint& paint,
                     bool covers);
    bool drewTurned(const Sprite& sprite, const SDL_Rect& target, double degrees);
    /// What the software renderer draws into; none for others.
    SDL_Surface* canvas() const;
    SDL_Rect pixelsOf(const Rect& area, const Transform& transform) const;
    SDL_Rect clipPixelsOf(const Rect& clip) const;
    Rect layoutOf(const SDL_Rect& pixels) const;
    /// The whole output, or one area of it, to black.
    void clear(const SDL_Rect* area);
    /// Clears the frame's areas that the next drawing may reach, unless it covers them with pixels of its own.
    void clearBefore(const std::optional<SDL_Rect>& cover);
    SDL_Point outputSize() const;
    /// Whether nothing drawn in that box could reach a pixel inside the clip.
    bool outsideClip(const Rect& box) const;
    double pixelsPerUnit() const { return toPixels_.a; }

    Owned<SDL_Renderer> renderer_;
    SDL_Window* window_;
    SDL_Surface* canvas_ = nullptr;
    bool software_ = false;
    Size layoutSize_;
    Transform toPixels_;
    Rect clip_;
    /// The output's size at the end of the last frame; none before the first.
    std::optional<SDL_Point> framed_;
    /// The areas of the frame under way, and the one that drawing is kept within; all when there are none.
    std::vector<SDL_Rect> areas_;
    std::optional<SDL_Rect> confined_;
    /// The areas of the frame under way that are not black yet, and the renderer's clip, in pixels.
    std::vector<SDL_Rect> uncleared_;
    SDL_Rect clipPixels_{};
    /// The clip and the confinement have nothing in common.
    bool shut_ = false;
    /// What a drawing still to come replaces, row by row, for the copies of our own to leave out.
    std::vector<Span> hiddenRows_;
    Hidden hidden_;
    Pictures pictures_;
    Typesetter typesetter_;
    // Apart, so that the endless stream of new lines does not push the pictures out.
    BoundedCache<Sprite> sprites_;
    BoundedCache<Sprite> lines_;
};

}  // namespace engine::sdl
