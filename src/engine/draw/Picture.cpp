#include "engine/draw/Picture.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "engine/Stage.h"
#include "engine/core/Log.h"
#include "engine/core/Workers.h"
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

std::string sizeIn(long width, long height) {
    return std::to_string(width) + " x " + std::to_string(height);
}

/// Empty when `image` is as large as the file's header gives as `whole`, or with `half` half as large each
/// way, rounded either way; else what is wrong. Pixels of another size would be stretched over the picture.
std::string damageTo(const Image& image, Size whole, bool half) {
    const long width = std::lround(whole.width), height = std::lround(whole.height);
    const auto fits = [half](long side, long given) {
        return half ? std::abs(2 * side - given) <= 1 : side == given;
    };
    if (fits(image.width(), width) && fits(image.height(), height)) return "";
    return std::string(half ? "its half size has " : "it has ") + sizeIn(image.width(), image.height()) +
           " pixels, and its header gives " + sizeIn(width, height);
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
    const std::optional<std::size_t> wanted = fetch(pixelsPerUnit, stage().workers());
    return wanted ? fetched(graphics, *wanted) : nullptr;
}

std::optional<std::size_t> Picture::fetch(float pixelsPerUnit, Workers& workers) {
    if (size_.width <= 0 || size_.height <= 0) return std::nullopt;

    const std::size_t coarsest = isLarge() ? 1 : kLevels - 1;
    std::size_t wanted = 0;
    while (wanted < coarsest && density_ / (2 << wanted) * kStretchAllowed >= pixelsPerUnit) ++wanted;
    if (isMissing(wanted)) load(wanted, workers);
    return wanted;
}

const Picture::Level* Picture::fetched(Graphics& graphics, std::size_t level) {
    while (!levels_[level]) upload(graphics);
    levels_[level]->drawn = stage().draws();
    return levels_[level]->texture ? &*levels_[level] : nullptr;
}

bool Picture::uploadMade(Graphics& graphics) {
    using namespace std::chrono_literals;
    while (!making_.empty() && making_.front().made.wait_for(0s) == std::future_status::ready)
        upload(graphics);
    return making_.empty();
}

void Picture::dropLevelsNotDrawnLast() {
    // Pixels from memory cannot be fetched a second time.
    if (file_.empty()) return;
    for (std::optional<Level>& level : levels_) {
        if (level && level->drawn != stage().draws()) level.reset();
    }
}

Picture::Made Picture::make(Image image, std::size_t first, const std::array<bool, kLevels>& levels) {
    Made made;
    std::size_t last = kLevels - 1;
    while (!levels[last]) --last;
    image.premultiply();
    for (std::size_t level = first; level <= last; ++level) {
        Image next = level < last ? image.halved() : Image();
        if (levels[level]) {
            Silhouette silhouette(image);
            made.levels[level] = Pixels{std::move(image), std::move(silhouette)};
        }
        image = std::move(next);
    }
    return made;
}

bool Picture::isLarge() const {
    return !file_.empty() && size_.width * size_.height >= kLargeArea;
}

bool Picture::isMissing(std::size_t level) const {
    return !levels_[level] &&
           std::ranges::none_of(making_, [level](const Making& making) { return making.levels[level]; });
}

void Picture::load(std::size_t wanted, Workers& workers) {
    // Pixels from memory cannot be fetched a second time.
    const bool decodes = !file_.empty();
    std::string bytes = decodes ? stage().files().read(file_).value_or("") : "";
    const bool fromHalf = wanted > 0 && madeFrom_[wanted] != Source::kFull && !halfSizeIn(bytes).empty();
    const std::size_t first = fromHalf ? 1 : 0;
    const std::size_t last = isLarge() ? wanted : kLevels - 1;

    Making making{.source = fromHalf ? Source::kHalf : Source::kFull};
    for (std::size_t level = first; level <= last; ++level) {
        const bool otherPixels = madeFrom_[level] != Source::kNone && madeFrom_[level] != making.source;
        making.levels[level] = isMissing(level) && (!otherPixels || level == wanted);
    }
    making.made = workers.run([decodes, fromHalf, first, levels = making.levels, bytes = std::move(bytes),
                               image = std::exchange(image_, {}), file = file_, whole = size_ * density_,
                               &codec = stage().images()]() mutable {
        if (decodes) {
            image = codec.decode(fromHalf ? halfSizeIn(bytes) : bytes);
            if (image.empty()) return Made{.trouble = "cannot decode \"" + file + '"'};
            const std::string damage = damageTo(image, whole, fromHalf);
            if (!damage.empty()) return Made{.trouble = '"' + file + "\" is damaged: " + damage};
        }
        return make(std::move(image), first, levels);
    });
    making_.push_back(std::move(making));
}

void Picture::upload(Graphics& graphics) {
    Making making = std::move(making_.front());
    making_.pop_front();
    Made made;
    try {
        made = making.made.get();
    } catch (const std::exception& error) {
        // Most likely the memory ran out, and the picture fares as one that will not decode.
        made.trouble = "cannot decode \"" + file_ + "\": " + error.what();
    } catch (...) {
        made.trouble = "cannot decode \"" + file_ + '"';
    }
    if (!made.trouble.empty()) logError(made.trouble);
    for (std::size_t level = 0; level < kLevels; ++level) {
        if (!making.levels[level]) continue;
        std::optional<Pixels> pixels = std::move(made.levels[level]);
        if (!pixels) pixels = Pixels{Image(), Silhouette(Image())};
        const Image& image = pixels->image;
        levels_[level] = Level{image.empty() ? nullptr : graphics.createTexture(image),
                               std::move(pixels->silhouette),
                               {static_cast<float>(image.width()), static_cast<float>(image.height())}};
        madeFrom_[level] = making.source;
    }
}

}  // namespace tansyfold
