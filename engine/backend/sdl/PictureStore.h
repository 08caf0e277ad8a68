#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class Atlas;
class Resources;

// The pictures and atlases one renderer draws, loaded when first drawn and let
// go when they have not been drawn for a while or the game unloads unused assets.
class PictureStore {
public:
    struct Picture {
        SDL_Texture* texture = nullptr;  // none: the picture is missing
        int width = 0, height = 0;
        // Every pixel fully covers what is below it.
        bool opaque = false;
        // Every pixel has this colour: the picture draws as a filled rectangle.
        std::optional<SDL_Color> plain;
        std::uint64_t lastUsed = 0;
    };

    explicit PictureStore(SDL_Renderer* renderer);
    ~PictureStore();
    PictureStore(const PictureStore&) = delete;
    PictureStore& operator=(const PictureStore&) = delete;

    // None when there is no picture at the path.
    const Picture* picture(Resources& resources, const std::string& path);
    std::shared_ptr<const Atlas> atlas(const std::string& path);
    // The part `source` of the picture at `path` scaled to width x height once and
    // kept, for renderers that would scale it again at every frame; none where
    // scaling costs nothing (a GPU does it) or the copy cannot be made.
    SDL_Texture* scaled(const std::string& path, const Picture& picture, const SDL_Rect& source, int width,
                        int height);

    void endFrame(std::uint64_t frame);
    // Lets go of everything not drawn in the last frame.
    void unloadUnused();
    std::size_t loadedPictures() const;
    std::size_t scaledCopies() const;

private:
    struct HeldAtlas {
        std::shared_ptr<const Atlas> atlas;
        std::uint64_t lastUsed = 0;
    };
    struct ScaledCopy {
        SDL_Texture* texture = nullptr;
        std::uint64_t lastUsed = 0;
    };

    void forgetOlderThan(std::uint64_t oldest);

    SDL_Renderer* renderer_;
    bool scalesInSoftware_ = false;
    std::uint64_t frame_ = 0;
    std::map<std::string, Picture, std::less<>> pictures_;
    std::map<std::string, HeldAtlas, std::less<>> atlases_;
    std::map<std::string, ScaledCopy, std::less<>> scaled_;
};

}  // namespace engine
