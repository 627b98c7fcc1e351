/*
 * Reads and writes the system clipboard through SDL.
 */
#include "engine/sdl/DesktopBridge.h"

#include <SDL.h>

#include <memory>

namespace engine {

std::string DesktopBridge::clipboardText() {
    // SDL hands over the buffer, which SDL_free must release after the text is copied out.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void DesktopBridge::setClipboardText(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

}  // namespace engine
