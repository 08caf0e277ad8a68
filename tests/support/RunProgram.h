#pragma once

#include <string>

namespace testing_support {

struct ProgramRun {
    int exitCode = -1;  // -1 when the program did not exit by itself
    std::string output;  // standard output and standard error together
};

// Runs a shell command line (the tests build it from their own paths) and waits for it.
ProgramRun runProgram(const std::string& commandLine);

}  // namespace testing_support
