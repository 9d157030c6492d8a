#include <benchmark/benchmark.h>

#include <limits>

#include "engine/ports/ImageCodec.h"
#include "game/tools/ColorManager.h"
#include "game/tools/DrawManager.h"
#include "game/tools/EatManager.h"
#include "player/Rig.h"
#include "support/TempFolder.h"

namespace tansyfold {
namespace {

/// The paint bucket on a blank square. The pixels a second should not depend on its size.
void fill(benchmark::State& state) {
    const int side = static_cast<int>(state.range());
    ColorManager bucket;
    bucket.picture().image() = Image(side, side, kWhite);
    Color color = Color::rgb(0xf2484f);
    for ([[maybe_unused]] const auto each : state) {
        bucket.onClickColor(side / 2, side / 2);
        bucket.decodeDrawImage({side / 2.f, side / 2.f}, color);
        bucket.drawImageEnd();
        std::swap(color.r, color.b);
    }
    state.SetItemsProcessed(state.iterations() * side * side);
}

BENCHMARK(fill)->Arg(1024)->Arg(2048)->Unit(benchmark::kMillisecond);

/// A square picture, and paint for it, on a sprite in a run of its own.
class Square {
public:
    explicit Square(int side) {
        sprite.setAnchor({});
        stage().images().writePng(Image(side, side, kWhite), folder / page);
        stage().images().writePng(Image(side, side, kBlack), folder / paint);
    }

    TempFolder folder;
    Rig rig{{.window = {40, 40}, .resources = folder.path()}};
    Sprite& sprite = stage().root().add<Sprite>();
    const std::string page = "page.png";
    const std::string paint = "paint.png";
};

constexpr int kHuge = std::numeric_limits<int>::max();

/// Bites of any size at the middle of a square. A bite takes as long as the picture has pixels.
void bite(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    Square square(side);
    EatManager& eat = EatManager::getInstance();
    const Touch middle{.location = {side / 2.f, side / 2.f}};
    for ([[maybe_unused]] const auto each : state)
        eat.onEat(square.sprite, square.page, middle, static_cast<int>(state.range(1)));
    state.SetItemsProcessed(state.iterations() * side * side);
}

/// Strokes of a brush of any size across a square and back, in copy mode, which stamps the most.
void stroke(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    Square square(side);
    DrawManager& draw = DrawManager::getInstance();
    const Brush brush{DRAWTYPE::kCopy, static_cast<int>(state.range(1)), true};
    Vec2 from{-3, side / 3.f};
    Vec2 to{side + 3.f, side * 2 / 3.f};
    for ([[maybe_unused]] const auto each : state) {
        draw.onDrawBegan(from);
        draw.drawImage(&square.sprite, to, square.page, square.paint, brush);
        std::swap(from, to);
    }
    state.SetItemsProcessed(state.iterations() * side * side);
}

BENCHMARK(bite)->ArgsProduct({{8, 256}, {20'000, 1'000'000'000, kHuge}})->Unit(benchmark::kMicrosecond);
BENCHMARK(stroke)->ArgsProduct({{8, 256}, {20'000, 1'000'000'000, kHuge}})->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tansyfold
