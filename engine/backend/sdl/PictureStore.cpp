#include "engine/backend/sdl/PictureStore.h"

#include <SDL_image.h>

#include "engine/media/Atlas.h"
#include "engine/media/Resources.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

constexpr std::uint64_t keepFrames = 600;
constexpr std::uint64_t sweepEvery = 60;

}  // namespace

PictureStore::PictureStore(SDL_Renderer* renderer) : renderer_(renderer) {}

PictureStore::~PictureStore() {
    for (auto& [path, picture] : pictures_) {
        if (picture.texture != nullptr) SDL_DestroyTexture(picture.texture);
    }
}

const PictureStore::Picture* PictureStore::picture(Resources& resources, const std::string& path) {
    auto it = pictures_.find(path);
    if (it == pictures_.end()) {
        Picture made;
        // Missing pictures are remembered too, so a placeholder costs no file look-up a frame.
        if (auto file = resources.locate(path, {".png", ".jpg", ".jpeg", ".bmp"})) {
            if (SDL_Surface* surface = IMG_Load(file->string().c_str())) {
                made.texture = SDL_CreateTextureFromSurface(renderer_, surface);
                made.width = surface->w;
                made.height = surface->h;
                SDL_FreeSurface(surface);
                if (made.texture != nullptr) SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
            } else {
                logWarning("cannot read the picture ", file->string(), ": ", IMG_GetError());
            }
        }
        it = pictures_.emplace(path, made).first;
    }
    it->second.lastUsed = frame_;
    return it->second.texture != nullptr ? &it->second : nullptr;
}

std::shared_ptr<const Atlas> PictureStore::atlas(const std::string& path) {
    auto it = atlases_.find(path);
    if (it == atlases_.end()) it = atlases_.emplace(path, HeldAtlas{loadAtlas(path), 0}).first;
    it->second.lastUsed = frame_;
    return it->second.atlas;
}

void PictureStore::endFrame(std::uint64_t frame) {
    frame_ = frame;
    if (frame % sweepEvery != 0) return;
    const std::uint64_t oldest = frame > keepFrames ? frame - keepFrames : 0;
    std::erase_if(pictures_, [&](auto& entry) {
        if (entry.second.lastUsed >= oldest) return false;
        if (entry.second.texture != nullptr) SDL_DestroyTexture(entry.second.texture);
        return true;
    });
    std::erase_if(atlases_, [&](auto& entry) { return entry.second.lastUsed < oldest; });
}

void PictureStore::unloadUnused() {
    std::erase_if(pictures_, [&](auto& entry) {
        if (entry.second.lastUsed + 1 >= frame_) return false;
        if (entry.second.texture != nullptr) SDL_DestroyTexture(entry.second.texture);
        return true;
    });
    std::erase_if(atlases_, [&](auto& entry) { return entry.second.lastUsed + 1 < frame_; });
}

std::size_t PictureStore::loadedPictures() const { return pictures_.size(); }

}  // namespace engine
