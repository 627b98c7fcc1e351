#include "engine/sdl/DesktopBridge.h"

#include <SDL.h>

#include <memory>

#include "engine/Url.h"

namespace engine {

std::string DesktopBridge::clipboardText() {
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void DesktopBridge::openUrl(const std::string& url) {
    if (SDL_WasInit(SDL_INIT_VIDEO) && isWebUrl(url)) SDL_OpenURL(url.c_str());
}

}  // namespace engine
