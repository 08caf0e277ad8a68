#pragma once

#include <filesystem>
#include <string>

#include "tests/support/RunProgram.h"

// The game binary run as a new user would run it, in a folder of the test's own.
class GameRun {
public:
    explicit GameRun(const std::string& name);
    ~GameRun();

    const std::filesystem::path& dir() const { return dir_; }
    std::filesystem::path file(const std::string& name) const { return dir_ / name; }
    std::filesystem::path write(const std::string& name, const std::string& bytes) const;

    // nightcell with these arguments (already quoted as needed), its output and exit code.
    testing_support::ProgramRun game(const std::string& arguments) const;
    // A headless play of `script` over the store `prefs`, with the given assets folder.
    testing_support::ProgramRun play(const std::string& script, const std::filesystem::path& prefs,
                                     const std::string& assets = NIGHTCELL_SOURCE_ASSETS) const;

    // A copy of the game's assets made of links to its files, with `replaced`
    // (a path under the assets) left out, for the test to put a fault there.
    std::filesystem::path assetsWithout(const std::string& replaced) const;

private:
    std::filesystem::path dir_;
};

// How many times `needle` occurs in `text`.
std::size_t countOf(const std::string& text, const std::string& needle);
