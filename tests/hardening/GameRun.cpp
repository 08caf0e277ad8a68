/*
 * Gives a test a temporary folder of its own and runs the game binary from there with a chosen
 * script, store and assets. The folder is emptied when the object is made and removed when it
 * goes, so paths handed out are good only while the GameRun lives.
 */
#include "tests/hardening/GameRun.h"

#include <unistd.h>

#include <fstream>

namespace fs = std::filesystem;

GameRun::GameRun(const std::string& name)
    : dir_(fs::temp_directory_path() / ("nightcell-" + name + "-" + std::to_string(::getpid()))) {
    // Clears what an earlier process with the same id may have left behind.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
}

GameRun::~GameRun() {
    std::error_code ec;
    // The error code form does not throw on a failed removal, which in a destructor would end the
    // program.
    fs::remove_all(dir_, ec);
}

fs::path GameRun::write(const std::string& name, const std::string& bytes) const {
    const fs::path path = dir_ / name;
    fs::create_directories(path.parent_path());
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before the path is returned.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

testing_support::ProgramRun GameRun::game(const std::string& arguments) const {
    // A FIFO or a hang must fail the test, not stall it.
    return testing_support::runProgram("timeout 60 " + std::string(NIGHTCELL_BINARY) + " " + arguments);
}

testing_support::ProgramRun GameRun::play(const std::string& script, const fs::path& prefs,
                                          const std::string& assets) const {
    const fs::path scriptFile = write("run.play", script);
    return game("--headless --online --assets '" + assets + "' --prefs '" + prefs.string() + "' --play '" +
                scriptFile.string() + "'");
}

fs::path GameRun::assetsWithout(const std::string& replaced) const {
    const fs::path source = NIGHTCELL_SOURCE_ASSETS, copy = dir_ / "assets";
    for (const auto& entry : fs::recursive_directory_iterator(source)) {
        const fs::path relative = fs::relative(entry.path(), source);
        if (relative == replaced) continue;
        if (entry.is_directory()) {
            // Folders are made for real and files are linked, so a test can add a file to the copy
            // without touching the source.
            fs::create_directories(copy / relative);
        } else {
            fs::create_symlink(entry.path(), copy / relative);
        }
    }
    return copy;
}

std::size_t countOf(const std::string& text, const std::string& needle) {
    std::size_t count = 0;
    // Moves on by one character, so overlapping matches count: "aa" occurs twice in "aaa". The
    // needle must not be empty.
    for (std::size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++count;
    return count;
}
