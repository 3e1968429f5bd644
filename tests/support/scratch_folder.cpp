/*
 * Gives a test a temporary folder of its own, in which it can write and read files and run shell
 * scripts, and removes it afterwards.
 */
#include "tests/support/scratch_folder.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include <fmt/core.h>
#include <sys/wait.h>

#include "engine/core/require.h"
#include "engine/host/resources.h"

ScratchFolder::ScratchFolder() {
    std::string name = std::filesystem::temp_directory_path() / "rimfall-test-XXXXXX";
    // `mkdtemp` writes the unique name over the six X's in place, so it needs a buffer that can be
    // changed.
    Require(mkdtemp(name.data()) != nullptr, "cannot make a scratch folder");
    path = name;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    // The form with an error code does not throw on a failed removal, as a destructor must not.
    std::filesystem::remove_all(path, ignored);
}

void ScratchFolder::Write(const std::string& name, const std::string& content) const {
    std::filesystem::create_directories((path / name).parent_path());
    std::ofstream(path / name, std::ios::binary) << content;
}

std::string ScratchFolder::Read(const std::string& name) const {
    return Resources(path).Read(name).value_or("");
}

ScratchFolder::Outcome ScratchFolder::Run(const std::string& script) const {
    // If `cd` fails the shell exits, so the script cannot run in some other folder.
    const std::string command = fmt::format(
        "cd '{}' || exit; unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER\n"
        "export PATH='{}':\"$PATH\" XDG_DATA_HOME=\"$PWD\" SDL_AUDIODRIVER=dummy\n{}",
        path.string(), Resources::BesideProgram().Folder().parent_path().string(), script);
    FILE* pipe = popen(command.c_str(), "r");
    Require(pipe != nullptr, "cannot start a shell");
    Outcome outcome;
    // Read to the end before `pclose`, or a script with much output would block on a full pipe.
    for (int character = 0; (character = std::fgetc(pipe)) != EOF;) {
        outcome.output += static_cast<char>(character);
    }
    const int status = pclose(pipe);
    // A script that ends in `exit 3` gives 3; a shell ended by a signal has no exit code and gives
    // -1.
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}
