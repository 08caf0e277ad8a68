#pragma once

#include <map>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace engine {

// The one font of the game, covering Latin and Japanese, opened at the pixel
// sizes that are drawn. The file is, in order: the --font override, the
// environment variable NIGHTCELL_FONT, IPA Gothic where Debian puts it, or
// what fontconfig offers for Japanese.
class Fonts {
public:
    static void setOverride(std::string file);
    // Empty when no font can be found.
    static std::string findFile();
    // Empty when the font the game would use opens; else a message for the
    // player, naming the Debian package when no font was given.
    static std::string checkFile();

    Fonts();
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    // None when there is no font (said once in the log). An outline font draws
    // each glyph's outline `outline` pixels wide.
    TTF_Font* get(int pixelSize, int outline = 0);

private:
    std::string file_;
    bool looked_ = false;
    std::map<std::pair<int, int>, TTF_Font*> open_;
};

}  // namespace engine
