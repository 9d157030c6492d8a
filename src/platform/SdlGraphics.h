#pragma once

#include <vector>

#include "engine/ports/Graphics.h"

struct SDL_Renderer;

namespace tansyfold {

/// Draws through an SDL renderer on OpenGL or OpenGL ES, which it borrows.
class SdlGraphics final : public Graphics {
public:
    explicit SdlGraphics(SDL_Renderer& renderer) : renderer_(&renderer) {}

    std::unique_ptr<Texture> createTexture(const Image& image) override;
    std::unique_ptr<Texture> createTarget(int width, int height) override;
    void setTarget(Texture* target) override;
    void setClip(std::optional<Rect> pixels) override;
    void clear(Color color) override;
    void draw(const Texture* texture, std::span<const Vertex> triangles, Blend blend) override;
    Image readPixels() override;
    int kindsOfDraw() const override;
    void prepareKindOfDraw(int kind) override;

private:
    SDL_Renderer* renderer_;
    bool clippedAway_ = false;
    /// Kept between draws for its capacity.
    std::vector<Vec2> uvs_;
};

}  // namespace tansyfold
