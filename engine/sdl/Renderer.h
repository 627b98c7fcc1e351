#pragma once

#include "engine/sdl/Pictures.h"
#include "engine/sdl/Typesetter.h"

namespace engine::sdl {

/// Draws the layout area as large as it fits into the output, centred. Pictures and lines of text are made once at
/// the output's resolution and then only copied.
class Renderer final : public Graphics {
public:
    Renderer(Owned<SDL_Renderer> renderer, Resources& resources, Size layoutSize);

    /// From a pixel of the output to window coordinates.
    Vec2 toLayout(Vec2 pixel) const { return toPixels_.applyInverse(pixel); }

    std::optional<Size> imageSize(const std::string& path) override { return pictures_.sizeOf(path); }
    double advance(char32_t character, bool bold) override { return typesetter_.advance(character, bold); }
    void forgetImages() override;
    void beginFrame() override;
    void endFrame() override;
    void setClip(const Rect& windowArea) override;
    void fill(const Rect& area, Color color, const Paint& paint) override;
    void drawPicture(const Picture& picture, const Rect& area, const Paint& paint, double share) override;
    void drawText(std::string_view text, const TextStyle& style, Vec2 pen, const Paint& paint) override;

private:
    struct Sprite {
        Owned<SDL_Texture> texture;
        SDL_Point size{};
        SDL_Point pen{};
        bool opaque = false;
    };

    const Sprite& upload(BoundedCache<Sprite>& cache, const std::string& key, const Owned<SDL_Surface>& surface,
                         SDL_Point pen);
    void copy(const Sprite& sprite, Rect area, const Paint& paint, double share);
    SDL_Rect pixelsOf(const Rect& area, const Transform& transform) const;
    double pixelsPerUnit() const { return toPixels_.a; }

    Owned<SDL_Renderer> renderer_;
    Size layoutSize_;
    Transform toPixels_;
    Rect clip_;
    Pictures pictures_;
    Typesetter typesetter_;
    // Apart, so that the endless stream of new lines does not push the pictures out.
    BoundedCache<Sprite> sprites_;
    BoundedCache<Sprite> lines_;
};

}  // namespace engine::sdl
