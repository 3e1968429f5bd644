/*
 * Wraps SDL's clipboard and URL calls, turning its zero for success into true.
 */
#include "platform/desktop/system_links.h"

#include <SDL.h>

DesktopLinks SystemLinks() {
    return {
        .copyToClipboard = [](const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; },
        .openUrl = [](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; },
    };
}
