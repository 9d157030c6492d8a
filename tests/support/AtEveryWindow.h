#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "player/Rig.h"

namespace tansyfold {

/// A test that is played at each of the three window shapes: `TEST_P(MyRecipe, ...)`, with `GetParam()` the
/// window.
class AtEveryWindow : public testing::TestWithParam<Size> {};

inline std::string windowName(const testing::TestParamInfo<Size>& info) {
    return fmt::format("{}x{}", info.param.width, info.param.height);
}

#define PLAY_AT_EVERY_WINDOW(Suite) \
    INSTANTIATE_TEST_SUITE_P(, Suite, testing::Values(kPlainWindow, kWideWindow, kSquatWindow), windowName)

}  // namespace tansyfold
