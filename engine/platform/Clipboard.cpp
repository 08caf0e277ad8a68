/*
 * Passes text to and from SDL's clipboard while its video subsystem is up, and otherwise uses a
 * string held in the process.
 */
#include "engine/platform/Clipboard.h"

#include <SDL.h>

#include "engine/platform/Log.h"

namespace engine {

namespace {

std::string& headlessText() {
    static std::string text;
    return text;
}

bool hasWindowSystem() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

}  // namespace

bool Clipboard::setText(const std::string& text) {
    // Stored in both cases, so the text can still be read here once video has ended.
    headlessText() = text;
    if (!hasWindowSystem()) return true;
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        logWarning("cannot put the text on the clipboard: ", SDL_GetError());
        return false;
    }
    return true;
}

std::string Clipboard::text() {
    if (!hasWindowSystem()) return headlessText();
    char* text = SDL_GetClipboardText();
    std::string copy = text != nullptr ? text : "";
    // SDL_GetClipboardText() hands its string to the caller, who must free it.
    SDL_free(text);
    return copy;
}

}  // namespace engine
