/*
 * Builds PNG files byte by byte and checks which of them decodePlainPng takes. Parts holds the
 * pieces of a correct file, made from an image by filtered and deflated, so a test can spoil one
 * piece and assemble the rest unchanged. Files of the plain kind must decode to exactly the
 * original pixels, and the general codec must agree. For other kinds, and for any flaw, the
 * decoder must return nothing and not a partial image.
 */
#include "platform/PlainPng.h"

#include <gtest/gtest.h>
#include <libdeflate.h>
#include <array>
#include <bit>
#include <cstdlib>
#include <random>
#include <string>

#include "platform/SdlImageCodec.h"
#include "support/PngChunks.h"
#include "support/TempFolder.h"

namespace tansyfold {
namespace {

using namespace std::string_literals;

std::string deflated(const std::string& bytes) {
    libdeflate_compressor* compressor = libdeflate_alloc_compressor(6);
    // The bound is the most the stream can take; the string is then cut to the size actually
    // written.
    std::string out(libdeflate_zlib_compress_bound(compressor, bytes.size()), '\0');
    out.resize(libdeflate_zlib_compress(compressor, bytes.data(), bytes.size(), out.data(), out.size()));
    libdeflate_free_compressor(compressor);
    return out;
}

int paeth(int left, int up, int upLeft) {
    const int guess = left + up - upLeft;
    const int a = std::abs(guess - left), b = std::abs(guess - up), c = std::abs(guess - upLeft);
    // The order of the comparisons settles ties: left, then up, then upper left. With left 0, up 3
    // and upper left 2 the guess is 1, the distances are 1, 2 and 1, and left wins. A decoder with
    // another order would get different pixels.
    return a <= b && a <= c ? left : b <= c ? up : upLeft;
}

/// Row `y` of the image filtered with filter `y` modulo 5, so that every filter meets every other.
std::string filtered(const Image& image) {
    const auto byte = [&](int x, int y) -> int {
        // Neighbours beyond the left edge or above the first row count as 0, as the PNG format has
        // it.
        if (x < 0 || y < 0) return 0;
        const Color pixel = image.at(x / 4, y);
        return std::array{pixel.r, pixel.g, pixel.b, pixel.a}[x % 4];
    };
    std::string rows;
    for (int y = 0; y < image.height(); ++y) {
        const int filter = y % 5;
        rows += static_cast<char>(filter);
        for (int x = 0; x < image.width() * 4; ++x) {
            // Four bytes back is the same channel of the pixel to the left. The neighbours are the
            // original bytes, not the filtered ones, because a decoder has those restored by the
            // time it needs them.
            const int left = byte(x - 4, y), up = byte(x, y - 1), upLeft = byte(x - 4, y - 1);
            const int guess = std::array{0, left, up, (left + up) / 2, paeth(left, up, upLeft)}[filter];
            // The cast keeps the difference modulo 256: 3 - 5 is stored as 254, and adding 5 again
            // gives 3.
            rows += static_cast<char>(byte(x, y) - guess);
        }
    }
    return rows;
}

/// A file of the image, and the parts that make it.
struct Parts {
    // The last five bytes are the bit depth 8, the colour type 6 for RGBA, and zeros for
    // compression, filtering and no interlacing. The s suffix keeps those zeros in the string.
    explicit Parts(const Image& image)
        : header(bigEndian(image.width()) + bigEndian(image.height()) + "\x08\x06\x00\x00\x00"s),
          rows(filtered(image)) {}

    std::string header;
    std::string before = chunk("oFFs", bigEndian(0) + bigEndian(0) + '\0');
    std::string rows;
    std::string after;

    // Takes a finished zlib stream, so a test can pass a faulty one. It is cut in the middle
    // without regard to its content, as PNG lets one stream run on over several IDAT chunks.
    std::string file(std::string pixels) const {
        const std::size_t half = pixels.size() / 2;
        return "\x89PNG\r\n\x1a\n"s + chunk("IHDR", header) + before + chunk("IDAT", pixels.substr(0, half)) +
               chunk("IDAT", pixels.substr(half)) + after + chunk("IEND", "");
    }
    std::string file() const { return file(deflated(rows)); }
};

/// Five rows of bytes near each other, which make the ties of the fourth filter, then five of any value,
/// which wrap round, and so on.
Image noise(int width, int height) {
    Image image(width, height);
    // A fixed seed gives the same image in each run.
    std::mt19937 random(7);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto word = static_cast<std::uint32_t>(random());
            // The mask leaves each byte between 0 and 3. Rows 0 to 4 are masked, 5 to 9 are not,
            // 10 to 14 are again, so each block of five meets all five filters.
            image.at(x, y) = std::bit_cast<Color>(y / 5 % 2 == 0 ? word & 0x03030303 : word);
        }
    }
    return image;
}

TEST(PlainPng, UndoesEveryFilterOverIDATsSplitAnywhere) {
    const Image image = noise(24, 15);
    const Parts parts(image);
    const std::optional<Image> decoded = decodePlainPng(parts.file());
    ASSERT_TRUE(decoded);
    EXPECT_TRUE(*decoded == image);
    EXPECT_TRUE(SdlImageCodec().decode(parts.file()) == image);
}

TEST(PlainPng, LeavesAnyOtherKindAndAnyFlawToLibpng) {
    const Parts plain(noise(9, 7));
    const std::string file = plain.file();
    // Changes a fresh copy, so each case differs from the good file in one respect.
    const auto with = [&plain](auto change) {
        Parts parts = plain;
        change(parts);
        return parts.file();
    };
    std::string wrongCheck = file;
    wrongCheck[wrongCheck.find("IDAT") + 6] ^= 1;
    std::string badFilter = plain.rows;
    // The first byte of the rows is the filter of row 0, and the filters are numbered 0 to 4.
    badFilter[0] = 5;
    // In the header, byte 8 is the bit depth, 9 the colour type and 12 the interlacing. An empty
    // end chunk is 12 bytes long, so dropping 12 removes exactly that. The wrong pixel counts are
    // off by a single byte.
    const std::pair<const char*, std::string> others[] = {
        {"palette", with([](Parts& parts) { parts.header[9] = 3; })},
        {"16 bits", with([](Parts& parts) { parts.header[8] = 16; })},
        {"interlaced", with([](Parts& parts) { parts.header[12] = 1; })},
        {"a gamma", with([](Parts& parts) { parts.before += chunk("gAMA", bigEndian(100000)); })},
        {"a chunk between the IDATs and the end",
         with([](Parts& parts) { parts.after = chunk("tEXt", "Title\0x"s); })},
        {"fewer bytes than the signature", "\x89PNG"},
        {"no end", file.substr(0, file.size() - 12)},
        {"a wrong check", wrongCheck},
        {"too few pixels", plain.file(deflated(plain.rows.substr(1)))},
        {"too many pixels", plain.file(deflated(plain.rows + '\0'))},
        {"more after the pixels", plain.file(deflated(plain.rows) + "\0"s)},
        {"a sixth filter", plain.file(deflated(badFilter))},
    };
    for (const auto& [what, bytes] : others) EXPECT_FALSE(decodePlainPng(bytes)) << what;
}

/// The same stream with a zlib header that gives a window of 2 to the power of `bits` bytes.
std::string withWindow(std::string stream, int bits) {
    // The low four bits, 8, mean deflate; the high four hold the window's exponent less 8, so 9
    // bits give 0x18.
    stream[0] = static_cast<char>((bits - 8) << 4 | 8);
    const int level = static_cast<unsigned char>(stream[1]) & 0xc0;
    // The two header bytes read as one number must be a multiple of 31. For 0x08 with level 0x80
    // that is 2176, which leaves 6, so 25 is added and 2201 = 71 x 31. The sum of up to 31 fits in
    // the five low bits.
    stream[1] = static_cast<char>(level + 31 - (static_cast<unsigned char>(stream[0]) << 8 | level) % 31);
    return stream;
}

TEST(PlainPng, TakesASmallerWindowThanTheLargestOnlyWhereAllThePixelsFitInIt) {
    const Parts few(noise(4, 4));
    // Four rows of 1 + 16 bytes are 68 in all, so no repeat can reach back further than the 256
    // bytes of this window.
    const std::string small = few.file(withWindow(deflated(few.rows), 8));
    EXPECT_TRUE(decodePlainPng(small)) << "as the pipeline writes a small picture";

    // The second row repeats the first from further back than 512 bytes, which libpng refuses.
    Parts repeated(Image(200, 2));
    std::string row(800, '\0');
    std::mt19937 random(3);
    // Random bytes hold next to no repeats of their own, so the compressor's gain lies in pointing
    // back to the first row.
    for (char& byte : row) byte = static_cast<char>(random());
    // Each row is a filter byte of 0 and 800 bytes of pixels, which puts the repeat 801 bytes
    // back, beyond the 512 of a 9-bit window.
    repeated.rows = '\0' + row + '\0' + row;
    const std::string far = repeated.file(withWindow(deflated(repeated.rows), 9));
    EXPECT_FALSE(decodePlainPng(far));
    EXPECT_TRUE(SdlImageCodec().decode(far).empty());
    // The same rows with the header that the compressor wrote are accepted, so the refusal above
    // is due to the window alone.
    EXPECT_TRUE(decodePlainPng(repeated.file()));
}

}  // namespace
}  // namespace tansyfold
