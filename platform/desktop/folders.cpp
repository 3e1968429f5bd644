/*
 * Locates the resource folder and the saved-game folder, turning a failure of either lookup into a
 * DesktopError.
 */
#include "platform/desktop/folders.h"

#include "platform/desktop/desktop_error.h"
#include "platform/desktop/sdl.h"

Resources FindResources() {
    Resources resources = Resources::BesideProgram();
    std::error_code ignored;
    if (!std::filesystem::is_directory(resources.Folder(), ignored)) {
        throw DesktopError("the resource folder " + resources.Folder().string() + " is missing");
    }
    return resources;
}

std::filesystem::path FindDataFolder() {
    // SDL allocates the string, so SDL_free releases it once the returned path has copied it.
    const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetPrefPath("", "Rimfall"), SDL_free);
    if (!folder) ThrowSdlError("cannot make a folder for the saved games");
    return folder.get();
}
