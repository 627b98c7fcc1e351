#pragma once

#include <map>
#include <vector>

#include "engine/BoundedCache.h"
#include "engine/Graphics.h"
#include "engine/sdl/Owned.h"

namespace engine {
class Resources;
}

namespace engine::sdl {

/// Loads image files and stretches them, once, to the pixels at which they are shown.
class Pictures {
public:
    explicit Pictures(Resources& resources);

    std::optional<Size> sizeOf(const std::string& path);
    /// Null when the file is missing. A result without transparent pixels has the blend mode "none".
    /// Its pixels hold until the next call.
    Owned<SDL_Surface> render(const Picture& picture, SDL_Point pixels, double pixelsPerUnit, bool grey);
    void forget();

private:
    SDL_Surface* file(const std::string& path);

    Resources& resources_;
    BoundedCache<Owned<SDL_Surface>> files_;
    std::map<std::string, Size> sizes_;
    /// Used again and again, since fresh memory costs more than filling it.
    std::vector<Uint32> scratch_;
};

}  // namespace engine::sdl
