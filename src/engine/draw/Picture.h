#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <future>
#include <memory>
#include <optional>
#include <string>

#include "engine/draw/Silhouette.h"
#include "engine/ports/Graphics.h"

namespace tansyfold {

class Workers;

/// Something a sprite can show. Its size is known at once; its pixels are fetched when it is first drawn.
class Picture {
public:
    /// The pixels at one size.
    struct Level {
        std::unique_ptr<Texture> texture;
        Silhouette silhouette;
        Size texels;
        /// The stage's count of draws when it was last asked for, or 0.
        std::uint64_t drawn = 0;
    };

    /// A resource, drawn at twice the design size. A missing one is logged, and has no size. Pixels that the
    /// file holds in another size than its header gives are logged, and left out as damaged.
    explicit Picture(std::string file);
    /// Pixels from memory, `density` to a unit.
    explicit Picture(Image image, float density = 1);

    /// Empty unless it came from a file.
    const std::string& file() const { return file_; }
    Size size() const { return size_; }
    /// Pixels to a unit at the finest level: 2 for a file, as the art is drawn.
    float density() const { return density_; }
    /// Where the artist's point (0, 0) lies, from the bottom left. Cuts of one drawing line up by it.
    Vec2 origin() const { return origin_; }

    /// The level best suited to being drawn at `pixelsPerUnit`; null when there are no pixels.
    const Level* level(Graphics& graphics, float pixelsPerUnit);
    /// The same in two steps, so that the pictures that one frame needs first are decoded side by side.
    /// Gives the level that suits `pixelsPerUnit`, and has `workers` begin its pixels if they are missing;
    /// nothing when the picture has no size.
    std::optional<std::size_t> fetch(float pixelsPerUnit, Workers& workers);
    /// A level that `fetch` gave, once its pixels are there; null when there are none.
    const Level* fetched(Graphics& graphics, std::size_t level);
    /// Whether pixels that `fetch` began are still on their way.
    bool isLoading() const { return !making_.empty(); }
    /// Hands the pixels that are made to the device without waiting for the rest; whether all are there.
    bool uploadMade(Graphics& graphics);
    /// Lets go of the levels of a file that the stage's last draw did not ask for. One that is asked for
    /// again is decoded again, into the same pixels.
    void dropLevelsNotDrawnLast();

private:
    static constexpr std::size_t kLevels = 3;
    /// What a level was made from: the file's full size, or the half size that it also holds.
    enum class Source : std::uint8_t { kNone, kFull, kHalf };

    /// A level's pixels on their way to the device.
    struct Pixels {
        Image image;
        Silhouette silhouette;
    };
    /// What a worker makes of one source.
    struct Made {
        std::array<std::optional<Pixels>, kLevels> levels;
        /// What the log says when there are no pixels; empty when there are.
        std::string trouble;
    };
    /// Levels that a worker is making, all from one source.
    struct Making {
        Source source;
        std::array<bool, kLevels> levels{};
        std::future<Made> made;
    };

    /// The levels marked in `levels`, the first of them the size of `image` or smaller.
    static Made make(Image image, std::size_t first, const std::array<bool, kLevels>& levels);

    bool isLarge() const;
    bool isMissing(std::size_t level) const;
    /// Begins the levels that are missing from `first`, which is the size of the source, to `last`; but not
    /// one that was made from another source before, other than `wanted`.
    void load(std::size_t wanted, Workers& workers);
    /// Hands the oldest levels being made to the device. Those that could not be made are left out, and
    /// logged, whatever the worker threw.
    void upload(Graphics& graphics);

    std::string file_;
    Image image_;
    Size size_;
    Vec2 origin_;
    float density_;
    /// Each level is half as wide as the one before. None is finer than has been asked for.
    std::array<std::optional<Level>, kLevels> levels_;
    /// Kept when a level goes. A file's half size is not its full size halved, so a level that is made again
    /// must come from the same one.
    std::array<Source, kLevels> madeFrom_{};
    /// In the order asked for. None outlives the draw that asked.
    std::deque<Making> making_;
};

}  // namespace tansyfold
