#include "platform/PlainPng.h"

#include <libdeflate.h>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/BigEndian.h"
#include "platform/Owned.h"

namespace tansyfold {
namespace {

constexpr std::string_view kSignature{"\x89PNG\r\n\x1a\n"};
/// Its length, its type and its check.
constexpr std::size_t kChunkFrame = 12;
constexpr std::size_t kBytesPerPixel = 4;
/// 8 bits a channel, RGBA, deflate, the one set of filters, not interlaced.
constexpr std::string_view kPlainRgba{"\x08\x06\x00\x00\x00", 5};

struct Chunk {
    std::string_view type;
    std::string_view data;
};

/// Those that may come before the pixels, and change none of them.
bool changesNoPixel(std::string_view type) {
    for (const std::string_view harmless : {"oFFs", "haLF", "pHYs", "tEXt", "zTXt", "iTXt", "tIME"}) {
        if (type == harmless) return true;
    }
    return false;
}

/// Every chunk up to the end mark, if each is whole and passes its check.
std::optional<std::vector<Chunk>> chunksOf(std::string_view bytes) {
    std::vector<Chunk> chunks;
    for (std::size_t at = kSignature.size(); bytes.size() - at >= kChunkFrame;) {
        const std::size_t length = bigEndian(bytes, at, 4);
        if (length > bytes.size() - at - kChunkFrame) break;
        const std::string_view checked = bytes.substr(at + 4, 4 + length);
        if (libdeflate_crc32(0, checked.data(), checked.size()) != bigEndian(bytes, at + 8 + length, 4))
            break;
        chunks.push_back({checked.substr(0, 4), checked.substr(4)});
        if (chunks.back().type == "IEND") return chunks;
        at += kChunkFrame + length;
    }
    return std::nullopt;
}

/// How far back a zlib stream may reach for libpng, which inflates it a row at a time, keeping only the
/// window that the stream's header gives; libdeflate, with the whole output at hand, reaches any distance.
/// Deflate itself reaches no further than the largest window.
std::size_t windowOf(std::string_view stream) {
    constexpr int kLargestBits = 15;
    const int bits = (static_cast<unsigned char>(stream[0]) >> 4) + 8;
    return bits >= kLargestBits ? SIZE_MAX : std::size_t{1} << bits;
}

int paeth(int left, int up, int upLeft) {
    const int guess = left + up - upLeft;
    const int toLeft = std::abs(guess - left), toUp = std::abs(guess - up),
              toUpLeft = std::abs(guess - upLeft);
    if (toLeft <= toUp && toLeft <= toUpLeft) return left;
    return toUp <= toUpLeft ? up : upLeft;
}

/// Undoes the filter of each row where it lies, a filter byte and `stride` bytes a row, and moves the rows
/// together. Each byte is read before anything is written over it, since a row moves up by one byte more
/// than the one before it.
bool unfilter(std::uint8_t* bytes, std::size_t stride, std::size_t height) {
    const std::vector<std::uint8_t> none(stride);
    for (std::size_t row = 0; row < height; ++row) {
        const std::uint8_t filter = bytes[row * (stride + 1)];
        std::uint8_t* const out = bytes + row * stride;
        const std::uint8_t* const up = row > 0 ? out - stride : none.data();
        std::memmove(out, out + row + 1, stride);
        switch (filter) {
        case 0:
            break;
        case 1:
            for (std::size_t i = kBytesPerPixel; i < stride; ++i) out[i] += out[i - kBytesPerPixel];
            break;
        case 2:
            for (std::size_t i = 0; i < stride; ++i) out[i] += up[i];
            break;
        case 3:
            for (std::size_t i = 0; i < stride; ++i) {
                const int left = i >= kBytesPerPixel ? out[i - kBytesPerPixel] : 0;
                out[i] += static_cast<std::uint8_t>((left + up[i]) / 2);
            }
            break;
        case 4:
            for (std::size_t i = 0; i < stride; ++i) {
                const bool first = i < kBytesPerPixel;
                out[i] += static_cast<std::uint8_t>(
                    paeth(first ? 0 : out[i - kBytesPerPixel], up[i], first ? 0 : up[i - kBytesPerPixel]));
            }
            break;
        default:
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<Image> decodePlainPng(std::string_view bytes) {
    if (!bytes.starts_with(kSignature)) return std::nullopt;
    const std::optional<std::vector<Chunk>> chunks = chunksOf(bytes);
    if (!chunks || chunks->front().type != "IHDR" || chunks->front().data.size() != 13) return std::nullopt;
    const std::string_view header = chunks->front().data;
    if (header.substr(8) != kPlainRgba) return std::nullopt;
    const std::size_t width = bigEndian(header, 0, 4), height = bigEndian(header, 4, 4);
    if (width == 0 || height == 0) return std::nullopt;

    auto chunk = chunks->begin() + 1;
    while (chunk != chunks->end() && changesNoPixel(chunk->type)) ++chunk;
    std::string compressed;
    for (; chunk != chunks->end() && chunk->type == "IDAT"; ++chunk) compressed += chunk->data;
    if (compressed.empty() || chunk->type != "IEND") return std::nullopt;

    const std::size_t stride = width * kBytesPerPixel;
    const std::size_t filtered = (stride + 1) * height;
    // A smaller window is safe only if it holds every byte that a distance could reach.
    if (windowOf(compressed) < filtered) return std::nullopt;
    std::vector<Color> pixels((filtered + sizeof(Color) - 1) / sizeof(Color));
    const Owned<libdeflate_decompressor, libdeflate_free_decompressor> inflater(
        libdeflate_alloc_decompressor());
    std::size_t read = 0, written = 0;
    if (!inflater ||
        libdeflate_zlib_decompress_ex(inflater.get(), compressed.data(), compressed.size(), pixels.data(),
                                      filtered, &read, &written) != LIBDEFLATE_SUCCESS ||
        read != compressed.size() || written != filtered ||
        !unfilter(reinterpret_cast<std::uint8_t*>(pixels.data()), stride, height)) {
        return std::nullopt;
    }
    pixels.resize(width * height);
    return Image(static_cast<int>(width), static_cast<int>(height), std::move(pixels));
}

}  // namespace tansyfold
