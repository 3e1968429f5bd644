/*
 * Starts a program by fork and exec with its output in a log, reads its memory and CPU time from
 * the kernel by its id, and ends it in the destructor. Only the destructor waits for the child, so
 * the id cannot pass to another process before then.
 */
#include "benchmarks/process/child_process.h"

#include <csignal>
#include <cstdlib>
#include <ctime>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "benchmarks/support/figures.h"
#include "engine/core/require.h"

ChildProcess::ChildProcess(std::vector<std::string> command, std::vector<std::string> settings,
                           const std::filesystem::path& log)
    : id(fork()) {
    Require(id >= 0, "cannot start " + command.front());
    if (id > 0) return;

    // A benchmark that is interrupted leaves nothing running.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    const int output = creat(log.c_str(), S_IRUSR | S_IWUSR);
    dup2(output, STDOUT_FILENO);
    dup2(output, STDERR_FILENO);
    for (std::string& setting : settings) {
        // The environment keeps this pointer and not a copy; `settings` lives until execvp
        // replaces the process.
        putenv(setting.data());
    }
    std::vector<char*> arguments;
    for (std::string& word : command) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);
    execvp(arguments.front(), arguments.data());
    // Reached only if execvp fails. It skips the exit handlers and destructors that the child has
    // inherited from the benchmark.
    std::_Exit(EXIT_FAILURE);
}

ChildProcess::~ChildProcess() {
    kill(id, SIGTERM);
    waitpid(id, nullptr, 0);
}

double ChildProcess::PeakMegabytes() const {
    return StatusMegabytes(id, "VmHWM");
}

double ChildProcess::CpuSeconds() const {
    clockid_t clock{};
    Require(clock_getcpuclockid(id, &clock) == 0, "the program has ended");
    return SecondsOn(clock);
}
