#pragma once

#include <atomic>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/Stage.h"
#include "engine/ports/Graphics.h"
#include "engine/ports/ImageCodec.h"
#include "engine/ports/Typesetter.h"

/// Devices that stand in for one of the world's, to watch what the engine asks of it.
namespace tansyfold {

/// Draws nothing, and writes down the clears and the kinds of draw that it was asked to prepare. It also
/// keeps the kinds that each picture drew, told apart as `SdlGraphics` tells them: by blend, and by a
/// texture being filtered or lying texel on whole pixel.
class RecordingGraphics : public Graphics {
public:
    explicit RecordingGraphics(int kinds) : kinds_(kinds) {}

    std::unique_ptr<Texture> createTexture(const Image& image) override {
        return std::make_unique<Sized>(
            Vec2{static_cast<float>(image.width()), static_cast<float>(image.height())});
    }
    std::unique_ptr<Texture> createTarget(int width, int height) override {
        return std::make_unique<Sized>(Vec2{static_cast<float>(width), static_cast<float>(height)});
    }
    void setTarget(Texture*) override {}
    void setClip(std::optional<Rect>) override {}
    void clear(Color) override {
        notes += "clear ";
        kindsDrawn.emplace_back();
    }
    void draw(const Texture* texture, std::span<const Vertex> triangles, Blend blend) override {
        if (kindsDrawn.empty() || triangles.empty()) return;
        const char* const blends[] = {"over", "add", "replace"};
        std::string kind = blends[static_cast<int>(blend)];
        if (const auto* sized = static_cast<const Sized*>(texture)) {
            kind += liesOnPixels(sized->size, triangles) ? " texture on pixels" : " texture filtered";
        } else {
            kind += " colour";
        }
        kindsDrawn.back().insert(kind);
    }
    Image readPixels() override { return {}; }
    int kindsOfDraw() const override { return kinds_; }
    void prepareKindOfDraw(int kind) override { notes += std::to_string(kind) + ' '; }

    std::string notes;
    /// From each clear to the next.
    std::vector<std::set<std::string>> kindsDrawn;

private:
    struct Sized final : Texture {
        explicit Sized(Vec2 size) : size(size) {}
        Vec2 size;
    };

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
            .http = world.http,
            .returnFreeMemory = world.returnFreeMemory};
}

}  // namespace tansyfold
