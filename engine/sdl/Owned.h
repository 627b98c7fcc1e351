/*
 * Gives SDL objects a single owner that frees them with the matching SDL call, and turns a failed
 * creation into an exception.
 */
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace engine::sdl {

// One deleter serves all four types: the pointer's type picks the overload.
struct Release {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <class T>
using Owned = std::unique_ptr<T, Release>;

/// Takes over what a call returned; throws when the call failed.
template <class T>
Owned<T> own(T* made, const std::string& what) {
    if (!made) throw std::runtime_error("cannot make " + what + ": " + SDL_GetError());
    return Owned<T>(made);
}

/// Fully transparent.
inline Owned<SDL_Surface> blankSurface(int width, int height) {
    return own(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888), "a surface");
}

inline std::size_t bytesOf(const SDL_Surface& surface) {
    // The pitch includes the padding that a row may have at its end, so this is the memory held,
    // not just width times height.
    return static_cast<std::size_t>(surface.pitch) * static_cast<std::size_t>(surface.h);
}

}  // namespace engine::sdl
