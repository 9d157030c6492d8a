#include <benchmark/benchmark.h>

#include "game/tools/ColorManager.h"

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

}  // namespace
}  // namespace tansyfold
