// Writes the packaged ball-and-brick level files: rimfall-brick-levels resources/Data

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>

#include "legacy/brick/levels/level_file.h"
#include "legacy/brick/levels/level_utils.h"
#include "legacy/brick/levels/whole_file.h"
#include "legacy/brick/model/board_config.h"
#include "tools/brick_levels/brick_generator.h"

namespace {

// Puts all files together in memory before it writes the first, so that a `LevelError` while a
// level is built leaves the folder as it was.
void WriteLevelFiles(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (int level = 1; level <= BoardConfig::TOTAL_LEVEL; ++level) {
        // Levels with the same file name share one text. It starts empty, and each level hands the
        // text so far to `WithLevelText` and keeps the result.
        std::string& file = files[LevelUtils::GetFileName(level)];
        file = WithLevelText(file, LevelUtils::GetSectionName(level), GenerateBrickLevel(level).ToString());
    }
    for (const auto& [name, file] : files) {
        ReplaceWholeFile(folder / name, file);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: rimfall-brick-levels FOLDER\n";
        return EXIT_FAILURE;
    }
    try {
        WriteLevelFiles(argv[1]);
    } catch (const LevelError& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
