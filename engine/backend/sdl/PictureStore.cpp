/*
 * Loads pictures and atlases on first use, and keeps scaled copies for the software renderer. Each
 * use stamps its entry with frame_, the number given to the last endFrame, and sweeps drop entries
 * whose stamp is too old. endFrame must therefore be called once a frame with a number that grows
 * by one: scaled() compares neighbouring numbers to tell whether a size is still in use. The
 * textures belong to the renderer passed in, which has to outlive the store.
 */
#include "engine/backend/sdl/PictureStore.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>

#include "engine/media/Atlas.h"
#include "engine/media/Resources.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

// Counted in frames: at 60 a second a picture stays about ten seconds after its last use and a
// scaled copy about half a second, plus the wait for the next sweep.
constexpr std::uint64_t pictureKeepFrames = 600;
// A scaled copy is as large as it is drawn: let go soon after it is not.
constexpr std::uint64_t keepScaledFrames = 30;
constexpr std::uint64_t pictureSweepEvery = 30;
constexpr int largestScaledCopy = 4096;

// Whether every pixel is opaque, and the one colour of them all if they share it.
void inspect(SDL_Surface* surface, PictureStore::Picture& into) {
    // Converted first so that each pixel is one 32-bit value with alpha in its top byte. If that
    // fails, the picture stays marked as neither opaque nor plain.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (argb == nullptr) return;
    const Uint32 first = *static_cast<const Uint32*>(argb->pixels);
    bool opaque = true, plain = true;
    for (int y = 0; y < argb->h && (opaque || plain); ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x) {
            opaque = opaque && (row[x] >> 24) == 0xff;
            plain = plain && row[x] == first;
        }
    }
    into.opaque = opaque;
    // A see-through picture can be plain too, as its alpha is part of the colour: 0x80FF0000 gives
    // red 255, green 0, blue 0, alpha 128.
    if (plain) {
        into.plain = SDL_Color{static_cast<Uint8>(first >> 16), static_cast<Uint8>(first >> 8),
                               static_cast<Uint8>(first), static_cast<Uint8>(first >> 24)};
    }
    SDL_FreeSurface(argb);
}

// An opaque picture is kept without an alpha channel: faded, it blends by one
// alpha for all its pixels, which SDL's software blitter does fastest.
Uint32 opaqueFormat(bool opaque) { return opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888; }

std::string scaledKey(const std::string& path, const SDL_Rect& source, int width, int height) {
    return path + '@' + std::to_string(source.x) + ',' + std::to_string(source.y) + ',' + std::to_string(source.w) +
           ',' + std::to_string(source.h) + '>' + std::to_string(width) + 'x' + std::to_string(height);
}

}  // namespace

PictureStore::PictureStore(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info{};
    // Copies are made by drawing into a texture, so the renderer must also support render targets.
    scalesInSoftware_ = SDL_GetRendererInfo(renderer_, &info) == 0 && info.name != nullptr &&
                        std::strcmp(info.name, "software") == 0 && (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
}

// No frame number reaches this limit, so every texture goes. SDL frees a renderer's textures along
// with it, so this has to run before the renderer is destroyed.
PictureStore::~PictureStore() { forgetOlderThan(UINT64_MAX); }

const PictureStore::Picture* PictureStore::picture(Resources& resources, const std::string& path) {
    auto it = pictures_.find(path);
    if (it == pictures_.end()) {
        Picture made;
        // Missing pictures are remembered too, so a placeholder costs no file look-up a frame.
        if (auto file = resources.locate(path, {".png", ".jpg", ".jpeg", ".bmp"})) {
            if (SDL_Surface* surface = IMG_Load(file->string().c_str())) {
                made.width = surface->w;
                made.height = surface->h;
                inspect(surface, made);
                if (made.opaque) {
                    SDL_Surface* solid = SDL_ConvertSurfaceFormat(surface, opaqueFormat(true), 0);
                    // After the swap, solid holds the original surface, which is freed next. If
                    // the conversion failed, solid is null, freeing it does nothing, and the
                    // original is used as it is.
                    if (solid != nullptr) std::swap(surface, solid);
                    SDL_FreeSurface(solid);
                }
                made.texture = SDL_CreateTextureFromSurface(renderer_, surface);
                SDL_FreeSurface(surface);
                // Set explicitly because a texture made from a surface without alpha may not
                // blend, and a faded opaque picture needs to.
                if (made.texture != nullptr) SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
            } else {
                logWarning("cannot read the picture ", file->string(), ": ", IMG_GetError());
            }
        }
        it = pictures_.emplace(path, made).first;
    }
    it->second.lastUsed = frame_;
    // The pointer goes into the map: it stays good while other entries come and go, but not once a
    // sweep or unloadUnused drops this one.
    return it->second.texture != nullptr ? &it->second : nullptr;
}

std::shared_ptr<const Atlas> PictureStore::atlas(const std::string& path) {
    auto it = atlases_.find(path);
    if (it == atlases_.end()) it = atlases_.emplace(path, HeldAtlas{loadAtlas(path), 0}).first;
    it->second.lastUsed = frame_;
    // A caller that holds the shared pointer keeps its atlas alive even after the store has let go
    // of it.
    return it->second.atlas;
}

SDL_Texture* PictureStore::scaled(const std::string& path, const Picture& picture, const SDL_Rect& source, int width,
                                  int height) {
    if (!scalesInSoftware_ || width <= 0 || height <= 0 || width > largestScaledCopy || height > largestScaledCopy) {
        return nullptr;
    }
    const std::string key = scaledKey(path, source, width, height);
    auto it = scaled_.find(key);
    if (it == scaled_.end()) {
        // A size seen once may be a size in a tween: the copy is made from its second frame on.
        scaled_.emplace(key, ScaledCopy{nullptr, frame_});
        return nullptr;
    }
    ScaledCopy& copy = it->second;
    // First asked for in frame 10, a copy is made in frame 11. If the next request comes in frame
    // 12 instead, that only renews the stamp, and the copy waits for a request in frame 13.
    if (copy.texture == nullptr && copy.lastUsed + 1 == frame_) {
        copy.texture = SDL_CreateTexture(renderer_, opaqueFormat(picture.opaque), SDL_TEXTUREACCESS_TARGET, width,
                                         height);
        if (copy.texture != nullptr) {
            SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
            SDL_SetRenderTarget(renderer_, copy.texture);
            SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
            SDL_RenderClear(renderer_);
            // Without blending, the source's own alpha is copied unchanged. The colour and alpha
            // factors are reset so that an earlier draw's tint is not baked into the copy; they
            // are not put back afterwards, so each draw must set its own.
            SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_NONE);
            SDL_SetTextureColorMod(picture.texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(picture.texture, 255);
            SDL_RenderCopy(renderer_, picture.texture, &source, nullptr);
            SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
            // The copy may be made in the middle of a frame, so drawing has to go back to the
            // target it was using.
            SDL_SetRenderTarget(renderer_, previous);
        }
    }
    copy.lastUsed = frame_;
    return copy.texture;
}

namespace {

// Works for both maps whose entries own a texture; erasing an entry without destroying its texture
// would leak it.
template <class Map>
void forget(Map& map, std::uint64_t oldest) {
    std::erase_if(map, [&](auto& entry) {
        if (entry.second.lastUsed >= oldest) return false;
        if (entry.second.texture != nullptr) SDL_DestroyTexture(entry.second.texture);
        return true;
    });
}

}  // namespace

void PictureStore::forgetOlderThan(std::uint64_t oldest) {
    forget(pictures_, oldest);
    forget(scaled_, oldest);
    std::erase_if(atlases_, [&](auto& entry) { return entry.second.lastUsed < oldest; });
}

void PictureStore::endFrame(std::uint64_t frame) {
    frame_ = frame;
    if (frame % pictureSweepEvery != 0) return;
    // The comparison keeps the unsigned subtraction from wrapping in the early frames, which would
    // drop everything. At frame 630 the limit is 30: a picture last stamped 29 goes and one
    // stamped 30 stays.
    forgetOlderThan(frame > pictureKeepFrames ? frame - pictureKeepFrames : 0);
    forget(scaled_, frame > keepScaledFrames ? frame - keepScaledFrames : 0);
}

// Between two endFrame calls, the frame being drawn stamps frame_ and the one before it stamped
// frame_ - 1, so both are kept.
void PictureStore::unloadUnused() { forgetOlderThan(frame_ > 0 ? frame_ - 1 : 0); }

// Missing pictures that are remembered count as well.
std::size_t PictureStore::loadedPictures() const { return pictures_.size(); }

// Sizes seen only once have an entry but no texture, and are not counted.
std::size_t PictureStore::scaledCopies() const {
    return static_cast<std::size_t>(
        std::count_if(scaled_.begin(), scaled_.end(), [](const auto& entry) { return entry.second.texture != nullptr; }));
}

}  // namespace engine
