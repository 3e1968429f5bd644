/*
 * Generates all the levels in memory, then writes each file below the given folder. It stops at
 * the first failure, leaving the files already written in place.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "tools/water_levels/level_generator.h"

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::cerr << "Writes the water sort's levels.\nusage: rimfall-water-levels RESOURCE_FOLDER\n";
        return EXIT_FAILURE;
    }
    for (const auto& [resource, text] : GameWaterSort::GenerateLevelFiles()) {
        const std::filesystem::path path = std::filesystem::path(argv[1]) / resource;
        std::error_code error;
        // A folder that already exists leaves `error` clear, so a rerun overwrites the files.
        std::filesystem::create_directories(path.parent_path(), error);
        std::ofstream file(path, std::ios::binary);
        file << text;
        file.close();
        if (error || !file) {
            std::cerr << "Cannot write " << path << '\n';
            return EXIT_FAILURE;
        }
    }
    return EXIT_SUCCESS;
}
