/*
 * Checks the step that thins out a list of quads before drawing. The first test draws random piles
 * twice, once in full and once thinned, and compares the pixels. The second needs no drawing and
 * looks at which quads are left and how they blend. Silhouettes tell the thinning where a picture
 * is solid or clear, so each quad carries one beside its texture.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/draw/Overdraw.h"
#include "engine/draw/Silhouette.h"
#include "platform/SdlWindow.h"

namespace tansyfold {
namespace {

constexpr Rect kViewport{7, 3, 390, 290};

/// A disc with a soft edge and a pinhole, in a pattern that shows any shift.
Image disc(int side) {
    Image image(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // At a side of 200 the disc has a radius of 90, and full strength is reached a little
            // over one pixel inside the edge. The colours repeat every 16 pixels, so a picture cut
            // or shifted wrongly does not match.
            const float inside = side * 0.45f - Vec2{x - side / 2.f, y - side / 2.f}.length();
            image.at(x, y) = {static_cast<std::uint8_t>(x % 16 * 16), static_cast<std::uint8_t>(y % 16 * 16),
                              99, static_cast<std::uint8_t>(std::clamp(inside * 200, 0.f, 255.f))};
        }
    }
    // One clear pixel in the middle means that the disc must not be taken as solid there.
    image.at(side / 2, side / 2) = kTransparent;
    image.premultiply();
    return image;
}

// The quad keeps only the addresses of the texture and the silhouette, so both must outlive it.
// The corners go round in order, each with its own texture coordinate, so an area with a negative
// width gives a mirrored picture.
Quad quadOver(Rect area, const Texture* texture, const Silhouette& silhouette, Color tint = kWhite) {
    return {texture,
            &silhouette,
            {{{{area.x, area.y}, tint, {0, 0}},
              {{area.right(), area.y}, tint, {1, 0}},
              {{area.right(), area.top()}, tint, {1, 1}},
              {{area.x, area.top()}, tint, {0, 1}}}},
            Blend::kOver,
            kViewport};
}

Image drawn(Graphics& graphics, const std::vector<Quad>& quads) {
    graphics.clear(kBlack);
    for (const Quad& quad : quads) {
        const auto& [a, b, c, d] = quad.corners;
        graphics.setClip(quad.clip);
        // The corners go round the quad, so the two triangles share the diagonal from a to c.
        graphics.draw(quad.texture, std::array{a, b, c, a, c, d}, quad.blend);
    }
    return graphics.readPixels();
}

TEST(Overdraw, LeavesAnyPileOfPicturesLookingTheSame) {
    const auto window = SdlWindow::offscreen(400, 300);
    const Image image = disc(200);
    const Silhouette round(image), square(Image(8, 8, kWhite));
    const auto discTexture = window->graphics().createTexture(image);
    const auto squareTexture = window->graphics().createTexture(Image(8, 8, kWhite));

    // The fixed seed gives the same thirty piles in each run, so a pile number in a failure can be
    // found again.
    Random random(1);
    for (int pile = 0; pile < 30; ++pile) {
        std::vector<Quad> quads;
        for (int i = 0; i < 6; ++i) {
            // Edges keep clear of the pixels' centres, where rounding alone would decide.
            const auto any = [&](int least, int most) { return least + random.below(most - least) + 0.125f; };
            Rect area{any(-100, 250), any(-100, 200), any(20, 400), any(20, 400)};
            // Starting at the right edge with a negative width covers the same area, but mirrored.
            if (random.below(3) == 0) area = {area.right(), area.y, -area.width, area.height};
            const Color tint =
                random.below(4) == 0 ? Color{90, 20, 128, 128} : Color::rgb(random.below(1 << 24));
            Quad quad = random.below(3) == 0 ? quadOver(area, squareTexture.get(), square, tint)
                                             : quadOver(area, discTexture.get(), round, tint);
            if (random.below(4) == 0) quad.clip = {50, 41, 201, 170};
            if (random.below(6) == 0) quad.blend = Blend::kAdd;
            // Moving one corner leaves a shape that is no longer a rectangle, so its bounds say
            // too much about what it covers.
            if (random.below(6) == 0) quad.corners[0].position.x -= 30;
            quads.push_back(quad);
        }

        const Image plain = drawn(window->graphics(), quads);
        const Image spared = drawn(window->graphics(), withoutOverdraw(quads, kViewport));
        const auto alike = [](Color a, Color b) {
            // A difference of up to 8 in a channel is let through, as cut quads may round their
            // colours differently.
            return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) <= 8;
        };
        ASSERT_TRUE(std::ranges::equal(plain.pixels(), spared.pixels(), alike)) << "pile " << pile;
    }
}

TEST(Overdraw, SparesWhatIsClearOrHiddenAndDoesNotBlendWhatIsOpaque) {
    const Silhouette solid(Image(8, 8, kWhite)), clear(Image(8, 8));
    // Only its address is used, to recognise the quad that is left.
    const Texture front;
    const std::vector<Quad> quads{quadOver(kViewport, nullptr, solid),
                                  quadOver({50, 50, 9, 9}, nullptr, solid),
                                  quadOver(kViewport, &front, solid), quadOver(kViewport, nullptr, clear)};

    // The clear quad shows nothing and goes, though it is on top. The third covers the whole
    // viewport and hides the two below it. Being solid, it can replace the pixels instead of
    // blending with them.
    const std::vector<Quad> left = withoutOverdraw(quads, kViewport);
    ASSERT_EQ(left.size(), 1);
    EXPECT_EQ(left[0].texture, &front);
    EXPECT_EQ(left[0].blend, Blend::kReplace);
}

}  // namespace
}  // namespace tansyfold
