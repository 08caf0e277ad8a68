/*
 * Chooses one font file and hands out SDL_ttf fonts opened from it. The file comes from the
 * override, the environment, known install paths or fontconfig, in that order. checkFile tests the
 * choice and words the problem for the user, while get looks the file up on first use and keeps
 * opened fonts by size and outline until the Fonts object goes.
 */
#include "engine/media/Fonts.h"

#include <SDL_ttf.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/media/Resources.h"
#include "engine/platform/Log.h"

extern char** environ;

namespace engine {

namespace {

constexpr const char* debianFontPackage = "fonts-ipafont-gothic";

// Built on first use, so it exists however early setOverride is called.
std::string& overrideFile() {
    static std::string file;
    return file;
}

bool isFile(const std::string& path) {
    // The error code overload turns a file system error into false instead of an exception.
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

// Asks fontconfig for a Japanese sans-serif face, started directly (no shell).
std::string askFontconfig() {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child writes its answer into the pipe in place of standard output.
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::string program = "fc-match", format = "--format=%{file}", pattern = "sans-serif:lang=ja";
    char* argv[] = {program.data(), format.data(), pattern.data(), nullptr};
    pid_t child = 0;
    const int failed = posix_spawnp(&child, "fc-match", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write end must be closed before reading: while it is open, read never reports
    // the end and the loop would hang.
    close(pipeEnds[1]);
    std::string out;
    if (failed == 0) {
        char buffer[512];
        ssize_t got = 0;
        while ((got = read(pipeEnds[0], buffer, sizeof buffer)) > 0) out.append(buffer, static_cast<std::size_t>(got));
        // Collects the finished child so that no zombie stays behind. Its exit status is not used;
        // the output is judged below.
        waitpid(child, nullptr, 0);
    }
    close(pipeEnds[0]);
    // The format adds no newline, so the output is the bare path. Anything that is not an existing
    // file becomes an empty string.
    return isFile(out) ? out : std::string();
}

}  // namespace

void Fonts::setOverride(std::string file) { overrideFile() = std::move(file); }

std::string Fonts::findFile() {
    // A file named by the user is returned unchecked, so a wrong path shows up as an error in
    // checkFile or get and is not quietly replaced by a default font.
    if (!overrideFile().empty()) return overrideFile();
    if (const char* fromEnv = std::getenv("NIGHTCELL_FONT"); fromEnv && *fromEnv) return fromEnv;
    for (const char* known : {"/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",
                              "/usr/share/fonts/truetype/fonts-japanese-gothic.ttf"}) {
        if (isFile(known)) return known;
    }
    return askFontconfig();
}

std::string Fonts::checkFile() {
    // Mirrors the first two steps of findFile, and must follow them if they change. It affects
    // only the wording: the reinstall advice is for default fonts.
    const bool given = !overrideFile().empty() || (std::getenv("NIGHTCELL_FONT") && *std::getenv("NIGHTCELL_FONT"));
    const std::string file = findFile();
    if (file.empty()) return "no font found: install the Debian package " + std::string(debianFontPackage) + " or give --font FILE";
    const std::string source = given ? "the font " : "the default font ";
    if (const std::string why = unreadableReason(file); !why.empty()) {
        return source + file + " " + why + (given ? "" : "; reinstall the Debian package " + std::string(debianFontPackage));
    }
    if (TTF_Init() != 0) return std::string("cannot start font drawing: ") + TTF_GetError();
    TTF_Font* font = TTF_OpenFont(file.c_str(), 16);
    std::string problem;
    if (font == nullptr) problem = source + file + " cannot be opened as a font: " + TTF_GetError();
    if (font != nullptr) TTF_CloseFont(font);
    // SDL_ttf counts its starts, so this undoes just the TTF_Init above and leaves a living Fonts
    // object working.
    TTF_Quit();
    return problem;
}

Fonts::Fonts() { TTF_Init(); }

Fonts::~Fonts() {
    // Fonts have to be closed before TTF_Quit shuts the library down.
    for (auto& [key, font] : open_) {
        if (font != nullptr) TTF_CloseFont(font);
    }
    TTF_Quit();
}

// The returned font belongs to this object and must not be closed by the caller. Null means that
// text cannot be drawn.
TTF_Font* Fonts::get(int pixelSize, int outline) {
    if (!looked_) {
        looked_ = true;
        file_ = findFile();
        if (file_.empty()) logWarning("no font found: text is not drawn (install ", debianFontPackage, " or use --font)");
    }
    if (file_.empty()) return nullptr;
    // The outline is a setting of the opened font, so sizes with different outlines need fonts of
    // their own.
    const auto key = std::make_pair(pixelSize, outline);
    if (auto it = open_.find(key); it != open_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(file_.c_str(), pixelSize);
    if (font == nullptr) {
        logWarning("cannot open the font ", file_, ": ", TTF_GetError());
        // With the name cleared, later calls return null at the check above, without another
        // attempt or warning.
        file_.clear();
        return nullptr;
    }
    if (outline > 0) TTF_SetFontOutline(font, outline);
    open_[key] = font;
    return font;
}

}  // namespace engine
