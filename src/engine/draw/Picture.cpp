#include "engine/draw/Picture.h"

#include <string_view>
#include <utility>

#include "engine/Stage.h"
#include "engine/core/Log.h"
#include "engine/ports/ImageCodec.h"
#include "engine/resources/Files.h"

namespace tansyfold {
namespace {

constexpr float kFileDensity = 2;
/// A level may be stretched this much before the next finer one is used.
constexpr float kStretchAllowed = 1.15f;
/// Backgrounds and panels are small only for the moment in which they grow or shrink. They do without the
/// coarsest level, and hold no other that was not asked for.
constexpr float kLargeArea = 600 * 400;

// A PNG file opens with its size; the pipeline puts the offset chunk right behind that, and then a chunk
// that holds a whole PNG file of half the size.
constexpr std::size_t kSizeAt = 16;
constexpr std::size_t kOffsetNameAt = 37;
constexpr std::size_t kOffsetAt = 41;
constexpr std::size_t kHeaderLength = 49;
constexpr std::size_t kHalfLengthAt = 54;
constexpr std::size_t kHalfNameAt = 58;
constexpr std::size_t kHalfAt = 62;

std::int32_t readNumber(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (const unsigned char byte : bytes.substr(at, 4)) value = value << 8 | byte;
    return static_cast<std::int32_t>(value);
}

Vec2 readPair(std::string_view bytes, std::size_t at) {
    return {static_cast<float>(readNumber(bytes, at)), static_cast<float>(readNumber(bytes, at + 4))};
}

/// Empty when the file has none.
std::string_view halfSizeIn(std::string_view file) {
    if (file.size() < kHalfAt || file.substr(kHalfNameAt, 4) != "haLF") return {};
    return file.substr(kHalfAt, readNumber(file, kHalfLengthAt));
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

Picture::Picture(Image image, float density)
    : image_(std::move(image)),
      size_{static_cast<float>(image_.width()) / density, static_cast<float>(image_.height()) / density},
      density_(density) {}

const Picture::Level* Picture::level(Graphics& graphics, float pixelsPerUnit) {
    if (size_.width <= 0 || size_.height <= 0) return nullptr;

    const std::size_t coarsest = isLarge() ? 1 : kLevels - 1;
    std::size_t wanted = 0;
    while (wanted < coarsest && density_ / (2 << wanted) * kStretchAllowed >= pixelsPerUnit) ++wanted;
    if (!levels_[wanted]) load(graphics, wanted);
    levels_[wanted]->drawn = stage().draws();
    return levels_[wanted]->texture ? &*levels_[wanted] : nullptr;
}

void Picture::dropLevelsNotDrawnLast() {
    // Pixels from memory cannot be fetched a second time.
    if (file_.empty()) return;
    for (std::optional<Level>& level : levels_) {
        if (level && level->drawn != stage().draws()) level.reset();
    }
}

bool Picture::isLarge() const {
    return !file_.empty() && size_.width * size_.height >= kLargeArea;
}

void Picture::load(Graphics& graphics, std::size_t wanted) {
    // Pixels from memory cannot be fetched a second time.
    if (file_.empty()) {
        return upload(graphics, std::exchange(image_, {}), Source::kFull, 0, wanted, kLevels - 1);
    }

    const std::string bytes = stage().files().read(file_).value_or("");
    const std::string_view half = wanted > 0 && madeFrom_[wanted] != Source::kFull ? halfSizeIn(bytes) : "";
    Image image = stage().images().decode(half.empty() ? bytes : half);
    if (image.empty()) logError("cannot decode \"" + file_ + '"');
    upload(graphics, std::move(image), half.empty() ? Source::kFull : Source::kHalf, half.empty() ? 0 : 1,
           wanted, isLarge() ? wanted : kLevels - 1);
}

void Picture::upload(Graphics& graphics, Image image, Source source, std::size_t first, std::size_t wanted,
                     std::size_t last) {
    image.premultiply();
    for (std::size_t level = first; level <= last; ++level) {
        if (level > first) image = image.halved();
        const bool otherPixels = madeFrom_[level] != Source::kNone && madeFrom_[level] != source;
        if (levels_[level] || (otherPixels && level != wanted)) continue;
        levels_[level] = Level{image.empty() ? nullptr : graphics.createTexture(image),
                               Silhouette(image),
                               {static_cast<float>(image.width()), static_cast<float>(image.height())}};
        madeFrom_[level] = source;
    }
}

}  // namespace tansyfold
