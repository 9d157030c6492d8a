#include "platform/SdlGraphics.h"

#include <SDL.h>
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Log.h"
#include "platform/Owned.h"

namespace tansyfold {
namespace {

struct SdlTexture final : Texture {
    Owned<SDL_Texture, SDL_DestroyTexture> handle;
};

SDL_Texture* handleOf(const Texture* texture) {
    return texture ? static_cast<const SdlTexture*>(texture)->handle.get() : nullptr;
}

std::unique_ptr<SdlTexture> makeTexture(SDL_Renderer* renderer, int access, int width, int height) {
    auto texture = std::make_unique<SdlTexture>();
    texture->handle.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, access, width, height));
    if (!texture->handle) return nullptr;
    SDL_SetTextureScaleMode(texture->handle.get(), SDL_ScaleModeLinear);
    return texture;
}

// SDL's own modes expect straight alpha.
SDL_BlendMode premultipliedMode(Blend blend) {
    const auto keeping = [](SDL_BlendFactor kept, SDL_BlendFactor addedAlpha) {
        return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, kept, SDL_BLENDOPERATION_ADD, addedAlpha, kept,
                                          SDL_BLENDOPERATION_ADD);
    };
    switch (blend) {
    case Blend::kOver:
        return keeping(SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDFACTOR_ONE);
    case Blend::kAdd:
        return keeping(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ZERO);
    case Blend::kReplace:
        break;
    }
    return SDL_BLENDMODE_NONE;
}

/// Whether each texel lands on exactly one pixel, so that filtering would change nothing.
bool liesOnPixels(SDL_Texture* texture, std::span<const Vertex> triangles) {
    int width = 0, height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    return liesOnPixels(Vec2{static_cast<float>(width), static_cast<float>(height)}, triangles);
}

void setScaleMode(SDL_Renderer* renderer, SDL_Texture* texture, SDL_ScaleMode wanted) {
    SDL_ScaleMode mode = wanted;
    SDL_GetTextureScaleMode(texture, &mode);
    if (mode == wanted) return;
    // The mode would also apply to the draws that SDL still holds back.
    SDL_RenderFlush(renderer);
    SDL_SetTextureScaleMode(texture, wanted);
}

/// Software OpenGL makes a new variant of its drawing code for each blend, for nearest and linear filtering,
/// and for a texture's width and height each being a power of two or not; and one for plain colour in each
/// blend.
constexpr std::array kBlends{Blend::kOver, Blend::kReplace, Blend::kAdd};
constexpr int kTextureShapes = 8;

int pitchOf(const Image& image) {
    return image.width() * static_cast<int>(sizeof(Color));
}

int nearestPixel(float coordinate) {
    constexpr float kFarOutside = 1 << 20;
    return static_cast<int>(std::lround(std::clamp(coordinate, -kFarOutside, kFarOutside)));
}

}  // namespace

std::unique_ptr<Texture> SdlGraphics::createTexture(const Image& image) {
    auto texture = makeTexture(renderer_, SDL_TEXTUREACCESS_STATIC, image.width(), image.height());
    if (!texture ||
        SDL_UpdateTexture(handleOf(texture.get()), nullptr, image.pixels().data(), pitchOf(image)) != 0) {
        return nullptr;
    }
    return texture;
}

std::unique_ptr<Texture> SdlGraphics::createTarget(int width, int height) {
    return makeTexture(renderer_, SDL_TEXTUREACCESS_TARGET, width, height);
}

void SdlGraphics::setTarget(Texture* target) {
    SDL_SetRenderTarget(renderer_, handleOf(target));
    setClip(std::nullopt);
}

void SdlGraphics::setClip(std::optional<Rect> pixels) {
    SDL_Rect clip{};
    if (pixels) {
        clip.x = nearestPixel(pixels->x);
        clip.y = nearestPixel(pixels->y);
        clip.w = nearestPixel(pixels->right()) - clip.x;
        clip.h = nearestPixel(pixels->top()) - clip.y;
    }
    // Some versions of SDL take an empty rectangle to mean no clip at all.
    const bool empty = SDL_RectEmpty(&clip);
    clippedAway_ = pixels && empty;
    SDL_RenderSetClipRect(renderer_, empty ? nullptr : &clip);
}

void SdlGraphics::clear(Color color) {
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderClear(renderer_);
}

void SdlGraphics::draw(const Texture* texture, std::span<const Vertex> triangles, Blend blend) {
    if (triangles.empty() || clippedAway_) return;
    if (SDL_Texture* handle = handleOf(texture)) {
        SDL_SetTextureBlendMode(handle, premultipliedMode(blend));
        // Without a graphics card, filtering nearly doubles the cost of a pixel.
        setScaleMode(renderer_, handle,
                     liesOnPixels(handle, triangles) ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, premultipliedMode(blend));
    }

    // SDL refuses the whole batch when rounding has left one fraction a hair outside the texture.
    uvs_.clear();
    for (const Vertex& vertex : triangles) {
        uvs_.push_back({std::clamp(vertex.uv.x, 0.f, 1.f), std::clamp(vertex.uv.y, 0.f, 1.f)});
    }

    static_assert(sizeof(Color) == sizeof(SDL_Color));
    const Vertex& first = triangles.front();
    if (SDL_RenderGeometryRaw(renderer_, handleOf(texture), &first.position.x, sizeof(Vertex),
                              reinterpret_cast<const SDL_Color*>(&first.color), sizeof(Vertex),
                              &uvs_.front().x, sizeof(Vec2), static_cast<int>(triangles.size()), nullptr, 0,
                              0) != 0) {
        logError(std::string("cannot draw: ") + SDL_GetError());
    }
}

Image SdlGraphics::readPixels() {
    SDL_Rect viewport{};
    SDL_RenderGetViewport(renderer_, &viewport);
    Image image(viewport.w, viewport.h);
    if (image.empty() || SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32,
                                              image.pixels().data(), pitchOf(image)) != 0) {
        return {};
    }
    // Whether a window keeps an alpha channel is up to the driver; what it shows is opaque.
    if (!SDL_GetRenderTarget(renderer_)) {
        for (Color& pixel : image.pixels()) pixel.a = 255;
    }
    return image;
}

int SdlGraphics::kindsOfDraw() const {
    return static_cast<int>(kBlends.size()) * (kTextureShapes + 1);
}

void SdlGraphics::prepareKindOfDraw(int kind) {
    const Blend blend = kBlends[static_cast<std::size_t>(kind) % kBlends.size()];
    const int shape = kind / static_cast<int>(kBlends.size());
    std::unique_ptr<Texture> texture;
    Vec2 extent{4, 4};
    if (shape < kTextureShapes) {
        // Sides of two and three texels. Drawn over as many pixels, a texture is not filtered.
        const Image image(shape & 1 ? 2 : 3, shape & 2 ? 2 : 3);
        texture = createTexture(image);
        if (!texture) return;
        extent = Vec2{static_cast<float>(image.width()), static_cast<float>(image.height())} *
                 (shape & 4 ? 1.f : 2.f);
    }
    const std::array<Vertex, 3> triangle{
        {{{0, 0}, kWhite, {0, 0}}, {{extent.x, 0}, kWhite, {1, 0}}, {{0, extent.y}, kWhite, {0, 1}}}};
    draw(texture.get(), triangle, blend);
    // The texture goes at once, which makes SDL hand over the draw in this frame.
}

}  // namespace tansyfold
