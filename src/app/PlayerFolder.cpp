/*
 * Copies SDL's preference path into a string and frees SDL's own buffer.
 */
#include "PlayerFolder.h"

#include <SDL.h>

namespace kerbside {

std::string PlayerFolder() {
    char* path = SDL_GetPrefPath("Kerbside", "kerbside");
    if (!path) return {};
    std::string folder = path;
    SDL_free(path);
    return folder;
}

}  // namespace kerbside
