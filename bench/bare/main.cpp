// The yardstick: the least that an SDL program can do to show a picture sixty times a second.

#include <SDL.h>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <numeric>
#include <thread>
#include <vector>

#include "Meter.h"

namespace {

constexpr int kWidth = 1210;
constexpr int kHeight = 680;
// Whole nanoseconds: the division drops the rest and leaves 16,666,666.
constexpr std::chrono::nanoseconds kFrame{1'000'000'000 / 60};

SDL_Texture* makePicture(SDL_Renderer* renderer) {
    std::vector<std::uint32_t> pixels(std::size_t{kWidth} * kHeight);
    // Counts up from opaque black, so no two pixels are alike. The 822,800 pixels need less than
    // 24 bits, so the count never reaches the top byte, which holds the alpha.
    std::iota(pixels.begin(), pixels.end(), 0xff000000);
    SDL_Texture* picture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kWidth, kHeight);
    SDL_UpdateTexture(picture, nullptr, pixels.data(), kWidth * 4);
    return picture;
}

}  // namespace

int main() {
    using namespace tansyfold;

    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    SDL_Texture* picture = makePicture(renderer);
    // A window or renderer that could not be made ends in a null picture too, so one check is
    // enough.
    if (!picture) {
        SDL_Log("%s", SDL_GetError());
        return EXIT_FAILURE;
    }

    auto due = std::chrono::steady_clock::now();
    const auto frame = [&] {
        std::this_thread::sleep_until(due);
        // Keeps to an even beat but carries over at most half a frame of delay. Woken 2 ms late,
        // the next frame is due in 14.7 ms; woken 100 ms late, in 8.3 ms, with no burst of frames
        // to catch up.
        due = std::max(due, std::chrono::steady_clock::now() - kFrame / 2) + kFrame;
        SDL_PumpEvents();
        SDL_RenderCopy(renderer, picture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
    };
    // One frame is presented before "shown" is told, since the runner counts the launch up to that
    // moment.
    frame();
    meter::tell("shown", meter::now());
    meter::tellSteadyFrames(frame);
    meter::tell("peak", meter::peakMemory());
    SDL_Quit();
}
