#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>

// The test fixtures copied to a folder of their own, with the pictures the
// drawing tests need written beside them (no binary files in the sources).
class UiAssets {
public:
    static const std::string& folder() {
        static UiAssets assets;
        return assets.folder_;
    }

    // A picture of one colour (0xRRGGBBAA) or, with a second colour, split in a left and a right half.
    static void writePicture(const std::filesystem::path& file, int width, int height, std::uint32_t left,
                             std::uint32_t right) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        auto fill = [&](int x, int w, std::uint32_t c) {
            SDL_Rect area{x, 0, w, height};
            const Uint32 mapped = SDL_MapRGBA(surface->format, c >> 24, (c >> 16) & 0xff, (c >> 8) & 0xff, c & 0xff);
            SDL_FillRect(surface, &area, mapped);
        };
        fill(0, width / 2, left);
        fill(width / 2, width - width / 2, right);
        IMG_SavePNG(surface, file.string().c_str());
        SDL_FreeSurface(surface);
    }

private:
    UiAssets() {
        namespace fs = std::filesystem;
        const fs::path root = fs::temp_directory_path() / ("nightcell-ui-assets-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::copy(NIGHTCELL_FIXTURES, root, fs::copy_options::recursive);
        writePicture(root / "UiFixture/white.png", 4, 4, 0xffffffff, 0xffffffff);
        writePicture(root / "UiFixture/red.png", 4, 4, 0xff0000ff, 0xff0000ff);
        writePicture(root / "UiFixture/blue.png", 4, 4, 0x0000ffff, 0x0000ffff);
        writePicture(root / "UiFixture/Tiles.png", 4, 2, 0xff0000ff, 0x0000ffff);
        folder_ = root.string();
    }
    ~UiAssets() {
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    std::string folder_;
};
