#include <gtest/gtest.h>
#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <new>
#include <optional>
#include <thread>

#include "engine/core/Workers.h"
#include "engine/draw/PictureCache.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/ports/Graphics.h"
#include "engine/ports/ImageCodec.h"
#include "engine/ports/Typesetter.h"
#include "engine/widgets/RenderTarget.h"
#include "platform/SdlImageCodec.h"
#include "player/Rig.h"
#include "support/Devices.h"
#include "support/PngChunks.h"
#include "support/TempFolder.h"

namespace tansyfold {
namespace {

constexpr Color kRed = Color::rgb(0xff0000);
constexpr Color kGreen = Color::rgb(0x00ff00);
constexpr Color kBlue = Color::rgb(0x0000ff);

// Allows each channel to be off by 2, which absorbs rounding in blending and filtering. The
// channels are promoted to int before the subtraction, so 0 - 255 gives -255 and does not wrap.
testing::AssertionResult looksLike(Color seen, Color expected) {
    const auto near = [&](std::uint8_t Color::*channel) {
        return std::abs(seen.*channel - expected.*channel) <= 2;
    };
    if (near(&Color::r) && near(&Color::g) && near(&Color::b) && near(&Color::a))
        return testing::AssertionSuccess();
    // The plus signs turn the bytes into ints, which print as numbers and not as characters.
    return testing::AssertionFailure() << +seen.r << ' ' << +seen.g << ' ' << +seen.b << ' ' << +seen.a;
}

/// Real pixels from a window of 100 x 100.
class DrawingTest : public testing::Test {
protected:
    // Adds a sprite of one colour that covers the box. A sprite's position is its middle, hence
    // the centre of the box. Returning the sprite lets a caller chain setZ, setOpacity or
    // setRotation.
    static Sprite& patch(Node& parent, Rect box, Color color) {
        Sprite& sprite = parent.add<Sprite>();
        sprite.setImage(Image(static_cast<int>(box.width), static_cast<int>(box.height), color));
        sprite.setPosition(box.centre());
        return sprite;
    }
    /// The pixel at a window point, y up.
    Color at(int x, int y) { return rig.picture().at(x, 99 - y); }

    Rig rig{{.window = {100, 100}}};
    // Has to stay below the rig: members are initialised in the order they are declared, and the
    // rig must exist before the stage is asked for its root.
    Node& root = stage().root();
};

// The boxes share a corner, so a point on the diagonal lies in fewer of them the further out it
// is: all four at 10, three at 30, red and blue at 50, blue alone at 70. White was added first and
// wins by its z; green wins over red by coming later.
TEST_F(DrawingTest, GoesByZThenByOrderWithNegativeZBehindTheParent) {
    patch(root, {0, 0, 20, 20}, kWhite).setZ(1);
    Sprite& parent = patch(root, {0, 0, 60, 60}, kRed);
    patch(parent, {0, 0, 80, 80}, kBlue).setZ(-1);
    patch(root, {0, 0, 40, 40}, kGreen);

    EXPECT_TRUE(looksLike(at(10, 10), kWhite));
    EXPECT_TRUE(looksLike(at(30, 30), kGreen));
    EXPECT_TRUE(looksLike(at(50, 50), kRed));
    EXPECT_TRUE(looksLike(at(70, 70), kBlue));
}

TEST_F(DrawingTest, MultipliesOpacityAndHidingDownTheTree) {
    patch(root, {0, 0, 100, 100}, kBlue);
    Node& group = root.add<Node>();
    group.setOpacity(128);
    // The plain node in between has no opacity of its own and must pass the group's on.
    patch(group.add<Node>(), {0, 0, 100, 100}, kRed).setOpacity(128);
    // 128/255 twice leaves about 0.252 of the red, which is 64 of 255, and the blue behind it
    // keeps the other 191.
    EXPECT_TRUE(looksLike(at(50, 50), {64, 0, 191}));

    group.setVisible(false);
    EXPECT_TRUE(looksLike(at(50, 50), kBlue));
}

TEST_F(DrawingTest, CropsToEveryCroppingAncestorAndNoFurther) {
    const auto cropped = [](Node& parent, Rect box) -> Node& {
        Node& node = parent.add<Node>();
        node.setPosition({box.x, box.y});
        node.setSize(box.size());
        node.setCropping(true);
        return node;
    };
    // The outer node shows x 10 to 50 and y 10 to 40. The first inner one covers x 30 to 90 and y
    // 10 to 70, so 20 x 30 pixels of red remain. The second starts at 80, 80, wholly outside the
    // outer one, so no blue may appear.
    Node& outer = cropped(root, {10, 10, 40, 30});
    patch(cropped(outer, {20, 0, 60, 60}), {-100, -100, 200, 200}, kRed);
    patch(cropped(outer, {70, 70, 10, 10}), {-100, -100, 200, 200}, kBlue);
    // Drawn after the cropped nodes and outside all of them, so it would vanish if a crop stayed
    // in force for later siblings.
    patch(root, {90, 90, 10, 10}, kGreen);

    const Image picture = rig.picture();
    EXPECT_EQ(std::ranges::count(picture.pixels(), kRed), 20 * 30);
    EXPECT_EQ(std::ranges::count(picture.pixels(), kBlue), 0);
    EXPECT_TRUE(looksLike(at(30, 10), kRed));
    EXPECT_TRUE(looksLike(at(95, 95), kGreen));
}

// White spots on a white ground must leave the ground unchanged, however much of a spot's edge is
// transparent. If the filter mixed in the black of the transparent pixels, grey would show. The
// two scales cover enlarging and shrinking, and the rotation puts samples between pixels.
TEST_F(DrawingTest, LeavesNoDarkFringeWhereWhiteMeetsTransparentBlack) {
    Image spots(16, 16);
    // As 16 is not a multiple of 3, the white pixels lie on diagonals, so each has transparent
    // neighbours both across and down.
    for (int i = 0; i < 16 * 16; i += 3) spots.pixels()[i] = kWhite;
    patch(root, {0, 0, 100, 100}, kWhite);
    Sprite& sprite = patch(root, {42, 42, 16, 16}, kWhite);
    sprite.setImage(spots);
    sprite.setRotation(17);

    for (const float scale : {4.3f, 0.3f}) {
        sprite.setScale(scale);
        const Image picture = rig.picture();
        for (const Color pixel : picture.pixels()) ASSERT_TRUE(looksLike(pixel, kWhite));
    }
}

TEST_F(DrawingTest, ARenderTargetIsWrittenUprightWithStraightAlpha) {
    // With straight alpha the file holds these four numbers as they are; premultiplied they would
    // be about 128, 64, 0, 128.
    constexpr Color kFaintOrange{255, 128, 0, 128};
    Node& scene = root.add<Node>();
    patch(scene, {0, 0, 10, 10}, kBlue);
    patch(scene, {20, 10, 10, 10}, kFaintOrange);
    RenderTarget& target = root.add<RenderTarget>(30, 20);
    target.paint(scene);

    const TempFolder folder;
    ASSERT_TRUE(target.writePng(folder / "target.png"));
    const Image written = stage().images().decode(folder.read("target.png"));
    ASSERT_EQ(written.width(), 30);
    // Row 15 from the top is within the lowest ten of the 20 rows, where the blue patch at y 0
    // belongs. An upside-down file would have it in row 5.
    EXPECT_TRUE(looksLike(written.at(5, 15), kBlue));
    EXPECT_TRUE(looksLike(written.at(25, 5), kFaintOrange));
    EXPECT_TRUE(looksLike(written.at(15, 5), kTransparent));
}

TEST_F(DrawingTest, StaysInsideItsViewportBetweenBlackBars) {
    // Reaches 50 units past the window on each side, so nothing but the viewport limits the red.
    patch(root, {-50, -50, 200, 200}, kRed);
    stage().draw({25, 10, 50, 50});
    const Image picture = stage().graphics().readPixels();
    EXPECT_EQ(std::ranges::count(picture.pixels(), kRed), 50 * 50);
    // The viewport's corner counts from the top left, as the picture's rows do: 25, 10 is its
    // first pixel, and the column before it is still black.
    EXPECT_EQ(picture.at(25, 10), kRed);
    EXPECT_EQ(picture.at(24, 10), kBlack);
}

/// Runs out of memory in every decode.
class StarvedCodec : public CountingCodec {
public:
    using CountingCodec::CountingCodec;

    // Throws before the wrapped codec is reached, so these attempts do not raise the inherited
    // count.
    Image decode(std::string_view, int) override { throw std::bad_alloc(); }
};

/// Measures as another typesetter does, and runs out of memory in every painting.
class StarvedTypesetter : public Typesetter {
public:
    // Keeps a reference, so the wrapped typesetter has to outlive this one.
    explicit StarvedTypesetter(Typesetter& typesetter) : typesetter_(typesetter) {}

    // Measuring must work, so that the label gets its size and the failure comes no earlier than
    // the painting.
    TextMetrics measure(std::string_view text, const TextStyle& style) override {
        return typesetter_.measure(text, style);
    }
    // Handing out the painter succeeds; the exception comes when the painter is run, wherever that
    // happens.
    std::function<Image()> painter(std::string_view, const TextStyle&, float) override {
        return []() -> Image { throw std::bad_alloc(); };
    }

private:
    Typesetter& typesetter_;
};

/// The errors logged so far that say `what`.
int errorsSaying(Rig& rig, std::string_view what) {
    return static_cast<int>(std::ranges::count_if(rig.journal().events, [what](const Journal::Event& event) {
        return event.kind == "error" && event.what.find(what) != std::string::npos;
    }));
}

TEST(DrawingShortOfMemory, LeavesOutThePictureOrTheTextAndLogsItOnce) {
    for (const bool text : {false, true}) {
        // One of the two is filled per round, when the rig calls rewire. Both have to outlive the
        // rig that then uses them.
        std::optional<StarvedCodec> codec;
        std::optional<StarvedTypesetter> typesetter;
        Rig rig({.window = {100, 100}, .expectErrors = true, .rewire = [&](const World& world) {
                     return text ? rewired(world, nullptr, nullptr, &typesetter.emplace(world.typesetter))
                                 : rewired(world, nullptr, &codec.emplace(world.images));
                 }});
        // A white sheet over the whole window. If a missing picture or text left any mark, the
        // count of exactly white pixels would fall below 10000.
        Sprite& paper = stage().root().add<Sprite>();
        paper.setImage(Image(100, 100, kWhite));
        paper.setPosition({50, 50});
        if (text) {
            stage().root().add<Label>("Tansyfold", TextStyle{.outlineWidth = 2}).setPosition({50, 50});
        } else {
            stage().root().add<Sprite>("ui/close.png").setPosition({50, 50});
        }
        // The second round shows that the failure is remembered: drawing again must not log it
        // again.
        for (int draw = 0; draw < 2; ++draw) {
            const Image picture = rig.picture();
            EXPECT_EQ(std::ranges::count(picture.pixels(), kWhite), 100 * 100) << text;
            rig.frame();
        }
        EXPECT_EQ(errorsSaying(rig, "bad_alloc"), 1) << text;
    }
}

/// Runs out of memory whenever it is handed a texture, until it is told that it has room again.
class StarvedGraphics : public RecordingGraphics {
public:
    StarvedGraphics() : RecordingGraphics(0) {}

    // Reads the flag on each call, so a test can give the device room again while the rig is
    // running.
    std::unique_ptr<Texture> createTexture(const Image& image) override {
        if (starved) throw std::bad_alloc();
        return RecordingGraphics::createTexture(image);
    }

    bool starved = true;
};

TEST(DrawingShortOfMemory, ADeviceThatFailsLosesOnlyThatFramesDrawing) {
    StarvedGraphics graphics;
    Rig rig({.window = {100, 100}, .expectErrors = true, .rewire = [&](const World& world) {
                 return rewired(world, &graphics);
             }});
    stage().root().add<Sprite>("ui/close.png").setPosition({50, 50});
    stage().root().add<Label>("Tansyfold", TextStyle{.outlineWidth = 2}).setPosition({50, 50});
    stage().draw(Rect::of({100, 100}));
    // Both the sprite and the label need textures, yet there is one error, because the exception
    // ends the drawing of the frame as a whole.
    EXPECT_EQ(errorsSaying(rig, "cannot draw: std::bad_alloc"), 1);

    graphics.starved = false;
    rig.frame();
    stage().draw(Rect::of({100, 100}));
    // Still the one error from before, so the second draw logged none. The shorter text would also
    // catch a failure with another cause.
    EXPECT_EQ(errorsSaying(rig, "cannot draw"), 1);
}

TEST_F(DrawingTest, PreparingEachKindOfDrawLeavesNoTrace) {
    patch(root, {0, 0, 100, 100}, kBlue);
    // Half transparent and rotated, so a blending mode or transform left behind by the preparation
    // would change its pixels.
    patch(root, {30, 30, 50, 50}, Color{255, 0, 0, 128}).setRotation(10);
    const Image before = rig.picture();
    stage().prepareDrawing();
    // Takes one picture more than there are kinds of draw. They are compared exactly, since the
    // same scene on the same device should not differ even by rounding.
    for (int kind = 0; kind <= stage().graphics().kindsOfDraw(); ++kind) {
        ASSERT_TRUE(rig.picture() == before) << "after kind " << kind;
    }
}

TEST(PictureLevels, OneLetGoIsDecodedAgainIntoTheSamePixels) {
    std::optional<CountingCodec> codec;
    Rig rig({.window = {100, 100}, .rewire = [&codec](const World& world) {
                 return rewired(world, nullptr, &codec.emplace(world.images));
             }});
    Sprite& sprite = stage().root().add<Sprite>("neigou/zhishi_tex.png");
    sprite.setPosition({50, 50});
    const auto drawnAt = [&](float scale) {
        sprite.setScale(scale);
        return rig.picture();
    };

    drawnAt(2);  // the full size, and beside it the smaller ones, made from it
    const Image halfSize = drawnAt(1);
    // Makes the full size the level that was drawn last, so the next line lets go of the smaller
    // one and keeps this one.
    drawnAt(2);
    stage().pictures().dropLevelsNotDrawnLast();
    drawnAt(2);
    EXPECT_EQ(codec->decoded, 1) << "what was drawn last stays";
    // The smaller level is gone and has to be made afresh, which takes a second decode. Its pixels
    // must match those from before the drop.
    EXPECT_TRUE(drawnAt(1) == halfSize) << "made from the full size again, not from the file's half size";
    EXPECT_EQ(codec->decoded, 2);
}

// The codec writes to a path, so the bytes go through a file to become a string.
std::string pngOf(const Image& image) {
    const TempFolder folder;
    EXPECT_TRUE(SdlImageCodec().writePng(image, folder / "picture.png"));
    return folder.read("picture.png");
}

/// A file laid out as the pipeline writes one: the whole picture, its corner at 0, 0, and a half size.
std::string pictureFile(const Image& whole, const Image& half) {
    // The signature takes 8 bytes and the header chunk 25: 4 for the length, 4 for the type, 13 of
    // data and 4 for the check. The extra chunks go in straight after it.
    constexpr std::size_t kAfterHeader = 33;
    const std::string png = pngOf(whole);
    // The 9 zero bytes are two offsets of 4 bytes and a unit. The second chunk holds a complete
    // PNG file of its own.
    return png.substr(0, kAfterHeader) + chunk("oFFs", std::string(9, '\0')) + chunk("haLF", pngOf(half)) +
           png.substr(kAfterHeader);
}

// Half of 81 is 40.5, so both 40 and 41 are accepted. A half size with the right width but a
// single row, or as large as the whole, marks the file as damaged.
TEST(PictureLevels, AHalfSizeThatIsNotHalfTheHeadersIsLeftOutAsDamaged) {
    Image bands(40, 1);
    for (int x = 0; x < bands.width(); ++x) bands.at(x, 0) = x % 4 < 2 ? kRed : kBlue;
    const struct {
        const char* what;
        Image half;
        bool shown;
    } cases[] = {
        {"rounded down", Image(40, 40, kGreen), true},
        {"rounded up", Image(41, 41, kGreen), true},
        {"one row", bands, false},
        {"the whole size", Image(81, 81, kGreen), false},
    };
    for (const auto& [what, half, shown] : cases) {
        const TempFolder folder;
        folder.write("picture.png", pictureFile(Image(81, 81, kGreen), half));
        Rig rig({.window = {100, 100}, .resources = folder.path(), .expectErrors = true});
        // At a pixel to the unit the half size is drawn.
        stage().root().add<Sprite>("picture.png").setPosition({50, 50});
        const Image picture = rig.picture();
        if (shown) {
            EXPECT_TRUE(looksLike(picture.at(50, 50), kGreen)) << what;
        } else {
            // Nothing is drawn for a damaged file, not even its sound whole size, so the window
            // stays black.
            EXPECT_EQ(std::ranges::count(picture.pixels(), kBlack), 100 * 100) << what;
        }
        EXPECT_EQ(errorsSaying(rig, "\"picture.png\" is damaged"), shown ? 0 : 1) << what;
        // The total is checked too, so a damaged file may bring no event besides its one error,
        // and a good file none at all.
        EXPECT_EQ(rig.journal().events.size(), shown ? 0u : 1u) << what;
    }
}

/// Decodes slowly with another codec, and tells how many decodes were under way at once.
class SlowCodec : public CountingCodec {
public:
    using CountingCodec::CountingCodec;

    Image decode(std::string_view bytes, int longestSide) override {
        mostAtOnce = std::max(mostAtOnce.load(), ++atOnce);
        // Keeps each decode under way long enough for the others to start, so that those on
        // different threads overlap and are counted together.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        Image image = CountingCodec::decode(bytes, longestSide);
        --atOnce;
        return image;
    }

    std::atomic<int> atOnce = 0;
    std::atomic<int> mostAtOnce = 0;
};

TEST(PictureLevels, ThoseThatOneFrameFirstNeedsAreDecodedSideBySideIntoTheSamePixels) {
    const std::array<const char*, 4> files{"ui/rays.png", "ui/close.png", "ui/gift.png",
                                           "language/panel.png"};
    // With together set, one picture is the first to need all four files. Otherwise a picture is
    // taken after each sprite, so that each frame has one new file to decode.
    const auto drawn = [&](bool together) {
        std::optional<SlowCodec> codec;
        Rig rig({.window = {400, 300}, .rewire = [&codec](const World& world) {
                     return rewired(world, nullptr, &codec.emplace(world.images));
                 }});
        for (std::size_t i = 0; i < files.size(); ++i) {
            Sprite& sprite = stage().root().add<Sprite>(files[i]);
            sprite.setPosition({100.f + 60 * i, 150});
            sprite.setScale(0.3f + 0.2f * i);
            if (!together) rig.picture();
        }
        stage().root().add<Label>("Tansyfold", TextStyle{.outlineWidth = 2}).setPosition({200, 40});
        const Image picture = rig.picture();
        const auto workers = static_cast<int>(stage().workers().count());
        // The overlap is limited by the workers and by the four files: 2 workers give 2, 8 give 4,
        // and with none the decodes still run one at a time.
        EXPECT_EQ(codec->mostAtOnce, together ? std::clamp(workers, 1, 4) : 1);
        EXPECT_EQ(codec->decoded, 4);
        return picture;
    };
    // The order in which side-by-side decodes finish must not affect the picture.
    EXPECT_TRUE(drawn(true) == drawn(false));
}

}  // namespace
}  // namespace tansyfold
