#pragma once

#include <atomic>
#include <functional>
#include <string>

#include "engine/Stage.h"
#include "engine/ports/Graphics.h"
#include "engine/ports/ImageCodec.h"
#include "engine/ports/Typesetter.h"

/// Devices that stand in for one of the world's, to watch what the engine asks of it.
namespace tansyfold {

/// Draws nothing, and writes down the clears and the kinds of draw that it was asked to prepare.
class RecordingGraphics : public Graphics {
public:
    explicit RecordingGraphics(int kinds) : kinds_(kinds) {}

    std::unique_ptr<Texture> createTexture(const Image&) override { return std::make_unique<Texture>(); }
    std::unique_ptr<Texture> createTarget(int, int) override { return std::make_unique<Texture>(); }
    void setTarget(Texture*) override {}
    void setClip(std::optional<Rect>) override {}
    void clear(Color) override { notes += "clear "; }
    void draw(const Texture*, std::span<const Vertex>, Blend) override {}
    Image readPixels() override { return {}; }
    int kindsOfDraw() const override { return kinds_; }
    void prepareKindOfDraw(int kind) override { notes += std::to_string(kind) + ' '; }

    std::string notes;

private:
    int kinds_;
};

/// Decodes with another codec, and counts the pictures.
class CountingCodec : public ImageCodec {
public:
    explicit CountingCodec(ImageCodec& codec) : codec_(codec) {}

    Image decode(std::string_view bytes, int longestSide) override {
        ++decoded;
        return codec_.decode(bytes, longestSide);
    }
    bool writePng(const Image& image, const std::string& path) override {
        return codec_.writePng(image, path);
    }

    std::atomic<int> decoded = 0;

private:
    ImageCodec& codec_;
};

/// `world` with other graphics, another codec or another typesetter.
inline World rewired(const World& world, Graphics* graphics, ImageCodec* images = nullptr,
                     Typesetter* typesetter = nullptr) {
    return {.window = world.window,
            .leftInset = world.leftInset,
            .resourceRoot = world.resourceRoot,
            .seed = world.seed,
            .clock = world.clock,
            .graphics = graphics ? std::function<Graphics&()>([graphics]() -> Graphics& { return *graphics; })
                                 : world.graphics,
            .images = images ? *images : world.images,
            .typesetter = typesetter ? *typesetter : world.typesetter,
            .audio = world.audio,
            .store = world.store,
            .http = world.http};
}

}  // namespace tansyfold
