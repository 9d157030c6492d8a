#include "engine/draw/Picture.h"

#include <algorithm>
#include <utility>

#include "engine/Stage.h"
#include "engine/core/Log.h"
#include "engine/ports/ImageCodec.h"
#include "engine/resources/Files.h"

namespace tansyfold {
namespace {

constexpr float kFileDensity = 2;
constexpr std::size_t kLevels = 3;
/// A level may be stretched this much before the next finer one is used.
constexpr float kStretchAllowed = 1.15f;
/// From this area on, a picture is not held at a finer level than it is drawn.
constexpr float kLargeArea = 200 * 200;

// A PNG file opens with its size; the pipeline puts the offset chunk right behind that.
constexpr std::size_t kSizeAt = 16;
constexpr std::size_t kOffsetNameAt = 37;
constexpr std::size_t kOffsetAt = 41;
constexpr std::size_t kHeaderLength = 49;

Vec2 readPair(const std::string& bytes, std::size_t at) {
    const auto number = [&bytes](std::size_t first) {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[first + i]);
        return static_cast<float>(static_cast<std::int32_t>(value));
    };
    return {number(at), number(at + 4)};
}

}  // namespace

Picture::Picture(std::string file) : file_(std::move(file)), density_(kFileDensity) {
    const std::optional<std::string> header = stage().files().read(file_, kHeaderLength);
    if (!header) return;
    if (header->size() < kHeaderLength || !header->starts_with("\x89PNG")) {
        logError('"' + file_ + "\" is not a PNG file");
        return;
    }
    const Vec2 extent = readPair(*header, kSizeAt) / density_;
    const bool hasOffset = header->compare(kOffsetNameAt, 4, "oFFs") == 0;
    const Vec2 corner = hasOffset ? readPair(*header, kOffsetAt) / density_ : Vec2{};
    size_ = {extent.x, extent.y};
    origin_ = {-corner.x, extent.y + corner.y};
}

Picture::Picture(Image image)
    : image_(std::move(image)),
      size_{static_cast<float>(image_.width()), static_cast<float>(image_.height())},
      density_(1) {}

const Texture* Picture::texture(Graphics& graphics, float pixelsPerUnit) {
    if (size_.width <= 0 || size_.height <= 0) return nullptr;

    std::size_t level = 0;
    while (level + 1 < kLevels && density_ / (2 << level) * kStretchAllowed >= pixelsPerUnit) ++level;
    if (levels_.empty() || level < finest_) {
        const bool spareMemory = level > 0 && !file_.empty() && size_.width * size_.height >= kLargeArea;
        upload(graphics, spareMemory ? 1 : 0);
    }
    return levels_[level].get();
}

void Picture::upload(Graphics& graphics, std::size_t finestLevel) {
    Image image = file_.empty() ? std::exchange(image_, {})
                                : stage().images().decode(stage().files().read(file_).value_or(""));
    finest_ = image.empty() ? 0 : finestLevel;
    levels_.resize(kLevels);
    if (image.empty()) return logError("cannot decode \"" + file_ + '"');

    opaque_ = std::ranges::all_of(image.pixels(), [](Color pixel) { return pixel.a == 255; });
    if (!opaque_) image.premultiply();
    for (std::size_t level = 0; level < kLevels; ++level) {
        if (level > 0) image = image.halved();
        if (level >= finest_ && !levels_[level]) levels_[level] = graphics.createTexture(image);
    }
}

}  // namespace tansyfold
