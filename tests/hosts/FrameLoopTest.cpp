/*
 * Pushes SDL events into the queue, runs the real frame loop one frame at a time and checks what a
 * listening node on the stage receives. The fixture starts a Machine with SDL's offscreen video
 * and dummy audio drivers, and send pairs each event with one frame and returns the notes made
 * meanwhile. The letterbox case needs no machine and checks the mapping from window to stage
 * points by itself.
 */
#include "platform/FrameLoop.h"

#include <SDL.h>
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/nodes/Node.h"
#include "hosts/common/Machine.h"
#include "player/ResourceRoot.h"
#include "support/TempFolder.h"

namespace tansyfold {
namespace {

using Heard = std::vector<std::string>;

/// Takes every touch and the back key, and writes down what it heard.
struct Ear : Node {
    Ear() { setTouchEnabled(true); }

    bool onTouchBegan(const Touch& touch) override { return note("down", touch.location); }
    void onTouchMoved(const Touch& touch) override { note("move", touch.location); }
    void onTouchEnded(const Touch& touch) override { note("up", touch.location); }
    bool onBackKey() override { return note("back", {}); }
    // Returns true so that the handlers which pass its result on claim the touch or the key.
    bool note(const char* what, Vec2 point) {
        heard.push_back(fmt::format("{} {:.0f} {:.0f}", what, point.x, point.y));
        return true;
    }

    Heard heard;
};

// SDL_Event is a union, so each of these helpers fills in just the member that belongs to its
// type. Mouse positions are in pixels from the top left, finger positions are fractions of the
// window.
SDL_Event button(Uint32 type, int x, int y, Uint8 which = SDL_BUTTON_LEFT) {
    return {.button = {.type = type, .button = which, .x = x, .y = y}};
}

SDL_Event drag(int x, int y) {
    return {.motion = {.type = SDL_MOUSEMOTION, .state = SDL_BUTTON_LMASK, .x = x, .y = y}};
}

SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    return {.tfinger = {.type = type, .fingerId = id, .x = x, .y = y}};
}

SDL_Event escape(Uint8 repeat) {
    return {.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = SDLK_ESCAPE}}};
}

SDL_Event window(Uint8 what) {
    return {.window = {.type = SDL_WINDOWEVENT, .event = what}};
}

/// The real frame loop, without a display or a sound card.
class FrameLoopTest : public testing::Test {
protected:
    Settings headless() const {
        // SDL reads the drivers from the environment when it starts, so they are set while the
        // settings for the machine are being made.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        return {.width = 400, .height = 300, .resources = resourceRoot(), .save = folder / "save"};
    }

    /// Runs a frame for each event, and gives what the stage heard.
    Heard send(std::vector<SDL_Event> events) {
        for (SDL_Event& event : events) {
            SDL_PushEvent(&event);
            EXPECT_TRUE(machine.loop().runFrame());
        }
        return std::exchange(ear.heard, {});
    }

    // Stands before machine because headless() builds the save path from it, and so the folder
    // also outlives the machine.
    const TempFolder folder;
    Machine machine{headless()};
    Ear& ear = stage().root().add<Ear>();
};

TEST(Letterbox, CentresThePointsBetweenBarsAndMapsThemWithYUp) {
    // The scale is the smaller of 1000/400 and 600/300, which is 2, so the picture is 800 wide
    // with bars of 100 at each side. A tenth of the window's width is thus x = 0, and points on a
    // bar fall outside the stage.
    const Letterbox wide({400, 300}, {1000, 600});
    EXPECT_EQ(wide.viewport(), (Rect{100, 0, 800, 600}));
    EXPECT_EQ(wide.pointAt({0.1f, 0}), (Vec2{0, 300}));
    EXPECT_LT(wide.pointAt({0.05f, 0}).x, 0);

    const Letterbox tall({400, 300}, {200, 400});
    EXPECT_EQ(tall.viewport(), (Rect{0, 125, 200, 150}));
    EXPECT_EQ(tall.pointAt({1, 0.5f}), (Vec2{400, 150}));
}

// The right button and a press outside the picture start no touch. The window has one pixel a
// point, so y = 50 from the top becomes 300 - 50 = 250, and the release at x = 450 is held to the
// edge at 400.
TEST_F(FrameLoopTest, TheLeftButtonIsAFingerThatStaysInThePicture) {
    EXPECT_EQ(
        send({button(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT), button(SDL_MOUSEBUTTONDOWN, -5, 10),
              button(SDL_MOUSEBUTTONDOWN, 100, 50), drag(120, 60), button(SDL_MOUSEBUTTONUP, 450, 60)}),
        (Heard{"down 100 250", "move 120 240", "up 400 240"}));
}

// Finger 8 is ignored while finger 7 is down. Losing the focus ends the touch at its last point,
// and a repeated Escape from a held key is not heard again.
TEST_F(FrameLoopTest, FollowsOneFingerUntilTheFocusIsLost) {
    EXPECT_EQ(send({finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f), finger(SDL_FINGERUP, 8, 0, 0),
                    finger(SDL_FINGERMOTION, 7, 0.25f, 1), window(SDL_WINDOWEVENT_FOCUS_LOST), escape(0),
                    escape(1)}),
              (Heard{"down 200 150", "move 100 0", "up 100 0", "back 0 0"}));
}

TEST_F(FrameLoopTest, MinimisingEndsTheTouchAndHoldsTheGameUntilItIsRestored) {
    stage().store().setBool("yinsi_agree", true);
    EXPECT_EQ(send({button(SDL_MOUSEBUTTONDOWN, 100, 50), window(SDL_WINDOWEVENT_MINIMIZED), escape(0)}),
              (Heard{"down 100 250", "up 100 250"}));
    EXPECT_TRUE(stage().suspended());
    // The Escape pressed while minimised is dropped, not kept for later, so nothing is heard on
    // return.
    EXPECT_EQ(send({window(SDL_WINDOWEVENT_RESTORED)}), Heard{});
    EXPECT_FALSE(stage().suspended());
}

TEST_F(FrameLoopTest, RunsNoMoreThanSixtyFramesASecondUntilTheWindowIsClosed) {
    // A first frame outside the measurement, so that starting up does not count towards the time.
    machine.loop().runFrame();
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < 13; ++frame) ASSERT_TRUE(machine.loop().runFrame());
    // Thirteen frames at sixty a second take about 217 milliseconds, and the limit of 180 leaves
    // room for uneven timing.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(180));

    SDL_Event quit{.type = SDL_QUIT};
    SDL_PushEvent(&quit);
    EXPECT_FALSE(machine.loop().runFrame());
}

}  // namespace
}  // namespace tansyfold
