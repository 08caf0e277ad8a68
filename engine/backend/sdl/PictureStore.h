#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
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
        std::uint64_t lastUsed = 0;
    };

    explicit PictureStore(SDL_Renderer* renderer);
    ~PictureStore();
    PictureStore(const PictureStore&) = delete;
    PictureStore& operator=(const PictureStore&) = delete;

    // None when there is no picture at the path.
    const Picture* picture(Resources& resources, const std::string& path);
    std::shared_ptr<const Atlas> atlas(const std::string& path);

    void endFrame(std::uint64_t frame);
    // Lets go of everything not drawn in the last frame.
    void unloadUnused();
    std::size_t loadedPictures() const;

private:
    struct HeldAtlas {
        std::shared_ptr<const Atlas> atlas;
        std::uint64_t lastUsed = 0;
    };

    SDL_Renderer* renderer_;
    std::uint64_t frame_ = 0;
    std::map<std::string, Picture, std::less<>> pictures_;
    std::map<std::string, HeldAtlas, std::less<>> atlases_;
};

}  // namespace engine
