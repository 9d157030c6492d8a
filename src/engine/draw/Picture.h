#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/draw/Silhouette.h"
#include "engine/ports/Graphics.h"

namespace tansyfold {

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

    /// A resource, drawn at twice the design size. A missing one is logged, and has no size.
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
    /// Lets go of the levels of a file that the stage's last draw did not ask for. One that is asked for
    /// again is decoded again, into the same pixels.
    void dropLevelsNotDrawnLast();

private:
    static constexpr std::size_t kLevels = 3;
    /// What a level was made from: the file's full size, or the half size that it also holds.
    enum class Source : std::uint8_t { kNone, kFull, kHalf };

    bool isLarge() const;
    void load(Graphics& graphics, std::size_t wanted);
    /// Makes the levels that are missing from `first`, which is the size of `image`, to `last`; but not one
    /// that was made from another source before, other than `wanted`.
    void upload(Graphics& graphics, Image image, Source source, std::size_t first, std::size_t wanted,
                std::size_t last);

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
};

}  // namespace tansyfold
