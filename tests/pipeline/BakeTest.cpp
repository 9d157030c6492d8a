/*
 * Bakes tiny projects and inspects the results byte by byte. A test writes sources into a Bakery,
 * expects build() to return an empty string and then reads the resource. boxOf takes offset and
 * size from the raw PNG bytes, while pixelOf decodes the picture with libpng. Art comes out at two
 * pixels a unit, so the expected numbers are twice those in the sources. The rebuilding tests call
 * build() several times on one Bakery, so that later builds meet the output of earlier ones.
 */
#include <gmock/gmock.h>
#include <png.h>

#include <array>

#include "art/Export.h"
#include "art/Sheet.h"
#include "pipeline/Bakery.h"

namespace tansyfold {
namespace {

using Box = std::array<int32_t, 4>;
using Pixel = std::array<uint8_t, 4>;
using testing::HasSubstr;

/// In pixels, read from the fixed places at which the engine looks for it.
Box boxOf(const std::string& png) {
    // PNG numbers are big-endian, so each byte pushes the earlier ones up by eight bits. The cast
    // of each byte keeps a negative char from flooding the upper bits, and the final one turns
    // 0xFFFFFFEC into -20.
    const auto number = [&](size_t at) {
        uint32_t value = 0;
        for (size_t i = at; i < at + 4; ++i) value = value << 8 | static_cast<uint8_t>(png.at(i));
        return static_cast<int32_t>(value);
    };
    // The signature takes 8 bytes and the IHDR chunk 25, so the next chunk starts at 33, with its
    // name at 37 and its data at 41. The offset is found only if oFFs directly follows IHDR. Width
    // and height sit at 16 and 20, inside IHDR.
    EXPECT_EQ(png.substr(37, 4), "oFFs");
    return {number(41), number(45), number(16), number(20)};
}

// The pixels are taken in the format the file has, without conversion, so the four-byte Pixel
// presumes 8-bit RGBA. A row stride of 0 means tightly packed rows, which the index in the last
// line relies on.
Pixel pixelOf(const std::string& png, size_t x, size_t y) {
    png_image image{.version = PNG_IMAGE_VERSION};
    png_image_begin_read_from_memory(&image, png.data(), png.size());
    std::vector<Pixel> pixels(size_t{image.width} * image.height);
    png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr);
    return pixels.at(y * image.width + x);
}

TEST(Art, IsDrawnAtTwiceItsSizeWithStraightAlpha) {
    Bakery bakery;
    bakery.write("art/a.svg", R"(<svg>
        <defs><rect id="tile" width="10" height="5"/><use id="red-tile" href="#tile" class="red"/></defs>
        <picture path="boxed.png" box="-10 -5 20 9.5"><use href="#red-tile" opacity="0.2"/></picture>
        <picture path="trimmed.png"><use href="#red-tile" x="-300.5" y="900"/></picture>
        <picture path="blank.png" box="0 0 3 3" blank="true"/></svg>)");
    // Success also shows that a picture marked blank may be empty.
    ASSERT_EQ(bakery.build(), "");

    const std::string boxed = bakery.resource("boxed.png");
    // Doubling the box gives -20, -10, 40 and 19, and the odd height is carried up to 20.
    EXPECT_EQ(boxOf(boxed), (Box{-20, -10, 40, 20}));
    // The box begins at -20, -10, so pixel (20, 10) is the origin, where the tile's corner lies.
    // An opacity of 0.2 gives 0.2 * 255 = 51, and red stays at 255 because it is not multiplied by
    // alpha.
    EXPECT_EQ(pixelOf(boxed, 20, 10), (Pixel{255, 0, 0, 51}));
    EXPECT_EQ(pixelOf(boxed, 19, 10)[3], 0);

    const std::string trimmed = bakery.resource("trimmed.png");
    // The tile covers -601 to -581 across and 1800 to 1810 down. Two clear pixels are added on
    // each side and the edges move outward to even numbers: -604 to -578 and 1798 to 1812. That
    // leaves three clear columns on the left and two clear rows on top.
    EXPECT_EQ(boxOf(trimmed), (Box{-604, 1798, 26, 14}));
    EXPECT_EQ(pixelOf(trimmed, 3, 2), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(pixelOf(trimmed, 2, 2)[3], 0);
}

// Both rounds of the loop define the id "c", which must neither clash nor leak into the other
// picture. Radius 2 gives 8 pixels and radius 5 gives 20, each with 4 more for the margin.
TEST(Art, EachPictureSeesItsOwnIds) {
    Bakery bakery;
    bakery.write("art/a.svg", R"(<svg><for var="r" in="2; 5"><picture path="${r}.png">
        <defs><circle id="c" r="${r}"/></defs><use href="#c"/></picture></for></svg>)");
    ASSERT_EQ(bakery.build(), "");
    EXPECT_EQ(boxOf(bakery.resource("2.png"))[2], 12);
    EXPECT_EQ(boxOf(bakery.resource("5.png"))[2], 24);
}

TEST(Art, CutOutAsAnSvgFileDrawsLikeTheBakedPictureAtAnyWidth) {
    Bakery bakery;
    bakery.write("art/lib/dot.svg", "<svg><defs><circle id='dot' r='3' class='red'/></defs></svg>");
    bakery.write("art/a.svg", R"(<svg><include file="lib/dot.svg"/>
        <picture path="icon.png" box="-5 -3 10 6"><use href="#dot" x="2"/></picture></svg>)");
    ASSERT_EQ(bakery.build(), "");
    const std::filesystem::path art = bakery.folder().path() / "assets/art";
    const std::string svg = toSvgFile(Sheet(art / "a.svg", art).pictures().at(0));

    const std::string baked = bakery.resource("icon.png");
    const std::string same = paintSvgFile(svg, 20).toPng();
    // At a width of 20 the scale is the baked one. The dot's centre falls on x = 14 and its left
    // edge on 8, so the points are the centre, two at the edge, where smoothing would betray a
    // difference, and one outside.
    for (const auto& [x, y] : {std::pair{14, 6}, {9, 6}, {8, 6}, {2, 2}})
        EXPECT_EQ(pixelOf(same, x, y), pixelOf(baked, x, y)) << x << "," << y;

    // Fifty pixels for 10 units make a scale of 5. The centre moves to (35, 15) and the left edge
    // to 20, so x = 18 is clear.
    const std::string large = paintSvgFile(svg, 50).toPng();
    EXPECT_EQ(boxOf(large), (Box{0, 0, 50, 30}));
    EXPECT_EQ(pixelOf(large, 35, 15), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(pixelOf(large, 18, 15)[3], 0);
}

// The returned time is that of other.png, which no step changes. The radius of 9 reaches past the
// corners of both boxes, so pixel (0, 0) has the plain fill colour.
TEST(Rebuilding, RedrawsWhatChangedAndOnlyThat) {
    Bakery bakery;
    const auto build = [&](const std::string& fill, const std::string& box) {
        bakery.write("art/lib/dot.svg",
                     "<svg><defs><circle id='dot' r='9' fill='" + fill + "'/></defs></svg>");
        bakery.write("art/a.svg", "<svg><include file='lib/dot.svg'/><picture path='dot.png' box='" + box +
                                      "'><use href='#dot'/></picture>"
                                      "<picture path='other.png'><circle r='2'/></picture></svg>");
        EXPECT_EQ(bakery.build(), "");
        return last_write_time(bakery.folder().path() / "tree/other.png");
    };
    const auto drawn = build("#00f", "0 0 4 4");
    EXPECT_THAT(bakery.folder().read("batches/art/a.svg/inputs.d"), HasSubstr("lib/dot.svg"));

    // Only the library file differs here, so dot.png turns green only if the build tracks included
    // files as well. The equal time proves that its neighbour was not written again.
    EXPECT_TRUE(build("#0f0", "0 0 4 4") == drawn);
    EXPECT_EQ(pixelOf(bakery.resource("dot.png"), 0, 0), (Pixel{0, 255, 0, 255}));
    build("#0f0", "0 0 6 4");
    EXPECT_EQ(boxOf(bakery.resource("dot.png"))[2], 12);
    // Returns to the very first sources. The blue picture has to come back, not the green one of
    // the step before.
    build("#00f", "0 0 4 4");
    EXPECT_EQ(pixelOf(bakery.resource("dot.png"), 0, 0), (Pixel{0, 0, 255, 255}));
}

TEST(Rebuilding, LeavesNothingOfWhatWasRenamedOrRemoved) {
    Bakery bakery;
    bakery.write("art/a.svg", "<svg><picture path='old/deep/a.png'><circle r='2'/></picture></svg>");
    bakery.write("data/bones/b.json", "{}");
    ASSERT_EQ(bakery.build(), "");
    EXPECT_EQ(bakery.resource("bones/b.json"), "{}");

    bakery.write("art/a.svg", "<svg><picture path='new.png'><circle r='2'/></picture></svg>");
    bakery.remove("data/bones/b.json");
    ASSERT_EQ(bakery.build(), "");
    const std::filesystem::path tree = bakery.folder() / "tree";
    // The iterator lists folders too, so the emptied old/deep and bones must be gone as well as
    // their files.
    const std::vector<std::filesystem::path> left{std::filesystem::recursive_directory_iterator(tree), {}};
    EXPECT_THAT(left, testing::ElementsAre(tree / "new.png"));
}

TEST(Strings, BecomeAPropertyList) {
    Bakery bakery;
    // Covers a comment, a blank line and a Windows line end. Only the first equals sign splits key
    // from text, the written \n becomes a line break, and a # within the text is kept.
    bakery.write("strings/deyu.txt", "# Grüße\n\nsum = 1 < 2 = wahr\\nÄh #1\r\n");
    ASSERT_EQ(bakery.build(), "");
    EXPECT_THAT(
        bakery.resource("language/language_deyu.xml"),
        AllOf(HasSubstr("<string>sum</string>"), HasSubstr("<string>1 &lt; 2 = wahr\nÄh #1</string>")));

    // The first line is fine in both texts, so the reported 2 must come from the faulty line
    // itself.
    for (const char* text : {"a = 1\nb", "a = 1\na = 2"}) {
        bakery.write("strings/deyu.txt", text);
        EXPECT_THAT(bakery.build(), testing::StartsWith("strings/deyu.txt:2: error:"));
    }
}

// White noise and breath would differ from run to run if they were drawn from a changing seed.
// Each run has a Bakery of its own, so the second sound is not fetched from the first one's cache.
TEST(Sound, IsTheSameOnEveryRun) {
    const auto bakeOnce = [] {
        Bakery bakery;
        bakery.write("sounds/a.xml", R"(<sounds><sound path="a.mp3" effects="reverb">
            <synth wave="0.1 whitenoise"/><tune instrument="12">c</tune>
            <voice at="0.1" length="0.1" pitch="200" f1="500" f2="900" breath="0.5"/></sound></sounds>)");
        EXPECT_EQ(bakery.build(), "");
        return bakery.resource("a.mp3");
    };
    // Compared inside EXPECT_TRUE so that a failure does not print two whole sound files.
    EXPECT_TRUE(bakeOnce() == bakeOnce());
}

}  // namespace
}  // namespace tansyfold
