/*
 * Turns the program's arguments into a filled CommandLine and holds the help text. parse goes
 * through the list once, taking an option's value from the argument after it, and returns a
 * message at the first problem. The options read before that point are already in out, so a caller
 * should look at the result before using it.
 */
#include "engine/backend/headless/CommandLine.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"

#include "engine/platform/NumberText.h"

namespace engine {

const char* CommandLine::usage() {
    return "  --headless     no window and no sound; the clock steps 1/60 s a frame\n"
           "  --play FILE    plays a script of commands (headless)\n"
           "  --scene NAME   starts in that scene instead of the start-up scene\n"
           "  --prefs PATH   the stored-preferences file (also NIGHTCELL_PREFS)\n"
           "  --assets DIR   the assets folder\n"
           "  --seed N       seeds the random source (a whole number)\n"
           "  --seconds S    how long a headless run without a script lasts (default 5)\n"
           "  --offline      the game sees no network (--online: it always sees one)\n"
           "  --font FILE    the font for all text (also NIGHTCELL_FONT)\n"
           "  --verbose      writes the debug log\n"
           "  --help         shows this help\n";
}

std::string CommandLine::parse(const std::vector<std::string>& args, CommandLine& out,
                               const std::vector<std::string>& gameOptions) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Moves the outer index on, so the value is not read again as an option. The next argument
        // is taken whatever it looks like: "--scene --headless" sets the scene to "--headless".
        auto value = [&](std::string& into) -> bool {
            if (i + 1 >= args.size()) return false;
            into = args[++i];
            return true;
        };
        std::string text;
        if (arg == "--headless") {
            out.headless = true;
        } else if (arg == "--verbose") {
            out.verbose = true;
        } else if (arg == "--help" || arg == "-h") {
            out.help = true;
        } else if (arg == "--offline" || arg == "--online") {
            // Drops the two dashes, so "--offline" is stored as "offline". When both are given,
            // the later one wins.
            out.network = arg.substr(2);
        } else if (arg == "--font") {
            if (!value(out.fontFile)) return "--font needs a file";
        } else if (arg == "--play") {
            if (!value(out.playScript)) return "--play needs a file";
            out.headless = true;
        } else if (arg == "--scene") {
            if (!value(out.scene)) return "--scene needs a name";
        } else if (arg == "--prefs") {
            if (!value(out.prefsPath)) return "--prefs needs a path";
        } else if (arg == "--assets") {
            if (!value(out.assetsDir)) return "--assets needs a folder";
        } else if (arg == "--seed") {
            if (!value(text)) return "--seed needs a number";
            // Checked before converting: a value past 2^64 has no integer to become.
            constexpr double seedLimit = 18446744073709551616.0;
            const auto seed = parseDouble(text);
            // The last test rejects fractions: 1.5 differs from its floor, 1, while 12 equals its
            // own. A NaN fails it too, being unequal to itself.
            if (!seed || *seed < 0 || *seed >= seedLimit || *seed != std::floor(*seed)) {
                return "--seed needs a whole number from 0 below 2^64, not " + text;
            }
            out.seed = static_cast<std::uint64_t>(*seed);
        } else if (arg == "--seconds") {
            if (!value(text)) return "--seconds needs a number";
            const auto seconds = parseDouble(text);
            if (!seconds || *seconds < 0 || *seconds > maxSeconds) {
                return concat("--seconds needs a number from 0 to ", maxSeconds, ", not ", text);
            }
            // Looked up after the built-in options, so a game option with the same name as one of
            // those is not reached. Giving an option twice keeps the later value.
            out.seconds = *seconds;
        } else if (std::find(gameOptions.begin(), gameOptions.end(), arg) != gameOptions.end()) {
            if (!value(out.gameValues[arg])) return arg + " needs a value";
        } else {
            return "unknown option " + arg;
        }
    }
    return {};
}

}  // namespace engine
