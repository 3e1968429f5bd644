/*
 * Finds or replaces one level in INI text that is held in memory, without touching the disk. Each
 * call parses the whole text afresh, and leaves the packing of the value to the compressed-text
 * functions.
 */
#include "legacy/brick/levels/level_file.h"

#include <SimpleIni.h>

#include "legacy/brick/levels/compressed_text.h"
#include "legacy/brick/levels/level_error.h"

namespace {

constexpr const char* CONTENT_KEY = "Content";

void Load(CSimpleIniCaseA& ini, const std::string& file) {
    // The parser would stop at a zero byte, and saving would then drop every level after it.
    if (file.find('\0') != std::string::npos || ini.LoadData(file) < 0) {
        throw LevelError("the level file is not INI text");
    }
}

}  // namespace

std::optional<std::string> FindLevelText(const std::string& file, const std::string& section) {
    CSimpleIniCaseA ini;
    Load(ini, file);
    const char* value = ini.GetValue(section.c_str(), CONTENT_KEY);
    // A missing section and a section without the key both give null, so both count as no level.
    if (!value) return std::nullopt;
    try {
        return DecompressText(value);
    } catch (const LevelError& error) {
        // Adds the section, so that the message tells which of the file's levels is damaged.
        throw LevelError(section + ": " + error.what());
    }
}

std::string WithLevelText(const std::string& file, const std::string& section, std::string_view text) {
    CSimpleIniCaseA ini;
    Load(ini, file);
    ini.SetSpaces(false);
    std::string changed;
    // `SetValue` creates the section and key when they are absent, and otherwise overwrites the
    // value.
    if (ini.SetValue(section.c_str(), CONTENT_KEY, CompressText(text).c_str()) < 0 || ini.Save(changed) < 0) {
        throw LevelError(section + ": the level could not be added to its file");
    }
    return changed;
}
