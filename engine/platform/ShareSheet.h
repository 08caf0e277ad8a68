#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace engine {

// Shares a text with a picture. The desktop has no share sheet: the picture
// is saved in the player's pictures folder, the text goes on the clipboard,
// and a short notice on screen says where the picture went.
class ShareSheet {
public:
    using Handler = std::function<bool(const std::string& text, const std::string& picture)>;
    static constexpr double noticeSeconds = 4.0;

    static bool share(const std::string& text, const std::string& picture);
    // Replaces the desktop form (tests record); an empty handler restores it.
    static void setHandler(Handler handler);

    // $XDG_PICTURES_DIR/nightcell, else ~/Pictures/nightcell.
    static std::filesystem::path picturesDirectory();
    // The desktop form: the saved picture's path, or empty when it failed.
    static std::filesystem::path savePicture(const std::filesystem::path& picture);
};

}  // namespace engine
