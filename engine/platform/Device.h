#pragma once

#include <functional>
#include <optional>
#include <string>

namespace engine {

// What the game may ask of the machine it runs on. The window backend keeps
// the screen facts current; headless runs see the portrait canvas.
struct ScreenFacts {
    int width = 640;        // pixels
    int height = 1136;      // pixels
    float density = 2.0f;   // pixels per density-independent pixel
    float xdpi = 320.0f;    // pixels per inch across
    float ydpi = 320.0f;    // pixels per inch up and down
};

class Device {
public:
    static ScreenFacts screen();
    static void setScreen(const ScreenFacts& facts);

    // The system locale, such as "ja_JP", from LC_ALL, LC_MESSAGES or LANG,
    // without its encoding; empty when none is set or it is "C" or "POSIX".
    static std::string systemLocale();
    // Its language alone, lower case ("ja", "en"); empty when unknown.
    static std::string systemLanguage();
    // Tests and settings may fix the locale; none reads the environment again.
    static void setLocaleOverride(std::optional<std::string> locale);

    // The game asks for a window size (the window backend applies it, within
    // the display); headless runs ignore it.
    static void requestResolution(int width, int height, bool fullScreen);
    static void onResolutionRequest(std::function<void(int width, int height, bool fullScreen)> handler);

    // Ends the application at the end of the frame.
    static void quit();

    // The platform back key (Escape on the desktop) went down before this frame.
    static bool backKeyPressed();
    static void setBackKeyPressed(bool pressed);
};

}  // namespace engine
