/*
 * Counts what the stage asks of a recording device, draw by draw, and so shows when prepared work
 * is done.
 */
#include <gtest/gtest.h>

#include "player/Rig.h"
#include "support/Devices.h"

namespace tansyfold {
namespace {

/// What the device was asked in so many draws.
std::string notesOfDraws(RecordingGraphics& graphics, int draws) {
    for (int i = 0; i < draws; ++i) stage().draw(Rect::of(kPlainWindow));
    // Emptying the notes makes the next call report its own draws alone.
    return std::exchange(graphics.notes, "");
}

TEST(Stage, PreparesOneKindOfDrawInEachDrawAfterTheFirstAndBeforeTheClear) {
    RecordingGraphics graphics(3);
    const Outset outset{.rewire = [&graphics](const World& world) { return rewired(world, &graphics); }};
    {
        Rig rig(outset);
        stage().prepareDrawing();
        // Kinds 0 and 1 precede the second and third clear, which leaves kind 2 for the fourth
        // draw.
        EXPECT_EQ(notesOfDraws(graphics, 3), "clear 0 clear 1 clear ") << "the window waits for the first";
        EXPECT_EQ(notesOfDraws(graphics, 3), "2 clear clear clear ");
    }
    Rig rig(outset);
    EXPECT_EQ(notesOfDraws(graphics, 3), "clear clear clear ") << "only when asked";
}

}  // namespace
}  // namespace tansyfold
