// Writes the app's sound effects. After changing a recipe, run `rimfall-sounds resources/Audios`.

#include <cstdlib>
#include <exception>
#include <filesystem>

#include <fmt/core.h>

#include "tools/sounds/recipes.h"
#include "tools/sounds/wav_file.h"

int main(int argc, char** argv) {
    // A leading '-' is taken for an option, so "--help" prints the usage instead of creating a
    // folder of that name.
    if (argc != 2 || argv[1][0] == '-') {
        fmt::print(stderr, "usage: rimfall-sounds OUTPUT_FOLDER\n");
        return EXIT_FAILURE;
    }
    try {
        const std::filesystem::path folder = argv[1];
        std::filesystem::create_directories(folder);
        // MakeClips finishes all clips before the first is written, so a recipe that fails in
        // mastering leaves the existing files as they were.
        for (const sounds::Clip& clip : sounds::MakeClips()) {
            sounds::WriteWav(folder / (clip.name + ".wav"), clip.samples);
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "rimfall-sounds: {}\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
