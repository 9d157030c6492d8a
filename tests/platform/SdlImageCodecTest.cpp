/*
 * Sends images and bytes through the codec and looks at what comes out. A picture is written as
 * PNG to a temporary folder, read back as a string and decoded from memory, while the JPEG is only
 * decoded. A refusal by decode shows as an empty image, and a failed write as false.
 */
#include "platform/SdlImageCodec.h"

#include <gtest/gtest.h>
#include <random>

#include "support/TempFolder.h"

namespace tansyfold {
namespace {

using namespace std::string_literals;

/// Eight by eight red pixels.
const std::string kJpeg =
    "\xff\xd8\xff\xe0\x00\x10\x4a\x46\x49\x46\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00\xff\xdb\x00\x43\x00"
    "\x03\x02\x02\x03\x02\x02\x03\x03\x03\x03\x04\x03\x03\x04\x05\x08\x05\x05\x04\x04\x05\x0a\x07\x07\x06"
    "\x08\x0c\x0a\x0c\x0c\x0b\x0a\x0b\x0b\x0d\x0e\x12\x10\x0d\x0e\x11\x0e\x0b\x0b\x10\x16\x10\x11\x13\x14"
    "\x15\x15\x15\x0c\x0f\x17\x18\x16\x14\x18\x12\x14\x15\x14\xff\xdb\x00\x43\x01\x03\x04\x04\x05\x04\x05"
    "\x09\x05\x05\x09\x14\x0d\x0b\x0d\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14"
    "\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14"
    "\x14\x14\x14\x14\x14\x14\x14\x14\xff\xc0\x00\x11\x08\x00\x08\x00\x08\x03\x01\x11\x00\x02\x11\x01\x03"
    "\x11\x01\xff\xc4\x00\x14\x00\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x08\xff"
    "\xc4\x00\x14\x10\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\xff\xc4\x00\x15"
    "\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x07\x09\xff\xc4\x00\x14\x11\x01"
    "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\xff\xda\x00\x0c\x03\x01\x00\x02\x11"
    "\x03\x11\x00\x3f\x00\x3a\x03\x15\x4d\xff\xd9"s;

std::string pngOf(const Image& image) {
    const TempFolder folder;
    EXPECT_TRUE(SdlImageCodec().writePng(image, folder / "picture.png"));
    return folder.read("picture.png");
}

TEST(SdlImageCodec, APngOfNoiseComesBackExactly) {
    Image noise(131, 70);
    std::mt19937 random(1);
    // The 32 random bits fill a whole pixel, alpha included, so a change to colours under low
    // alpha would show. The fixed seed gives the same noise in every run.
    for (Color& pixel : noise.pixels()) pixel = std::bit_cast<Color>(static_cast<std::uint32_t>(random()));
    EXPECT_TRUE(SdlImageCodec().decode(pngOf(noise)) == noise);
}

TEST(SdlImageCodec, ReadsJpeg) {
    const Image image = SdlImageCodec().decode(kJpeg);
    ASSERT_EQ(image.width(), 8);
    // JPEG is lossy, so the colours get a margin, but it carries no alpha, so 255 is expected
    // exactly.
    EXPECT_GT(image.at(4, 4).r, 250);
    EXPECT_LT(image.at(4, 4).b, 5);
    EXPECT_EQ(image.at(4, 4).a, 255);
}

TEST(SdlImageCodec, RefusesWhatIsDamagedHugeOrOfAnotherKind) {
    const std::string png = pngOf(Image(40, 40, kWhite));
    // The overlong PNG is written without trouble, as pngOf checks, and only decoding refuses it.
    // The last entry overwrites two bytes in place, so its length is unchanged.
    const std::string refused[] = {
        "",
        "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'/>",
        png.substr(0, 20),
        png.substr(0, png.size() - 30),
        pngOf(Image(SdlImageCodec::kLongestSide + 1, 1)),
        kJpeg.substr(0, kJpeg.size() - 4),
        std::string(kJpeg).replace(kJpeg.find("\xff\xc0") + 5, 2, "\x7f\xff"),
    };
    // A reference, not a copy: its address minus the start of the array is the index to print.
    for (const std::string& bytes : refused)
        EXPECT_TRUE(SdlImageCodec().decode(bytes).empty()) << &bytes - refused;
}

TEST(SdlImageCodec, SaysWhenAFileWasNotWritten) {
    // /dev/full can be opened but fails writes for lack of space, while the other path cannot even
    // be opened.
    for (const char* path : {"/dev/full", "/dev/null/picture.png"}) {
        EXPECT_FALSE(SdlImageCodec().writePng(Image(4, 4), path)) << path;
    }
}

}  // namespace
}  // namespace tansyfold
