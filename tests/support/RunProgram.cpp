/*
 * Runs a shell command through a pipe, gathering its output and exit code.
 */
#include "tests/support/RunProgram.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>

namespace testing_support {

ProgramRun runProgram(const std::string& commandLine) {
    ProgramRun run;
    FILE* pipe = ::popen((commandLine + " 2>&1").c_str(), "r");
    if (pipe == nullptr) return run;
    // Longer lines arrive in pieces of at most 4095 characters and are joined again.
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) run.output += buffer.data();
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace testing_support
