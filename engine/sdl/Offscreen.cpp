#include "engine/sdl/Offscreen.h"

#include <SDL_image.h>

#include "engine/sdl/Renderer.h"

namespace engine {

struct Offscreen::Parts {
    sdl::Owned<SDL_Surface> surface;
    sdl::Renderer renderer;

    Parts(Resources& resources, Size pixels, Size layoutSize)
        : surface(sdl::own(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(pixels.width),
                                                          static_cast<int>(pixels.height), 32, SDL_PIXELFORMAT_RGB888),
                           "a surface")),
          renderer(sdl::own(SDL_CreateSoftwareRenderer(surface.get()), "a renderer"), resources, layoutSize) {}
};

Offscreen::Offscreen(Resources& resources, Size pixels, Size layoutSize)
    : parts_(std::make_unique<Parts>(resources, pixels, layoutSize)) {}

Offscreen::~Offscreen() = default;

Graphics& Offscreen::graphics() {
    return parts_->renderer;
}

void Offscreen::savePng(const std::string& path) const {
    if (IMG_SavePNG(parts_->surface.get(), path.c_str()) != 0) throw std::runtime_error("cannot write " + path);
}

Color Offscreen::pixel(int x, int y) const {
    const SDL_Surface& surface = *parts_->surface;
    if (x < 0 || y < 0 || x >= surface.w || y >= surface.h) throw std::out_of_range("no such pixel");
    Color color;
    SDL_GetRGB(static_cast<const Uint32*>(surface.pixels)[y * surface.w + x], surface.format, &color.r, &color.g,
               &color.b);
    return color;
}

}  // namespace engine
