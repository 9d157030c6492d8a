/*
 * Keeps a texture and directs the device into it for clearing, painting and reading back. The
 * texture may be null, and then drawing does nothing and `image` starts from an empty image.
 * Colours go in premultiplied, and `image` undoes that for its callers.
 */
#include "engine/widgets/RenderTarget.h"

#include "engine/Stage.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Picture.h"
#include "engine/ports/ImageCodec.h"

namespace tansyfold {
namespace {

/// Runs `work` with the device directed into `texture`, if the device could make one.
template <class Work>
void drawInto(Texture* texture, Work work) {
    if (!texture) return;
    Graphics& graphics = stage().graphics();
    graphics.setTarget(texture);
    work(graphics);
    // The target goes back to null, not to an earlier one, so `work` must not direct the device
    // elsewhere and then go on drawing.
    graphics.setTarget(nullptr);
}

}  // namespace

RenderTarget::RenderTarget(int width, int height) : texture_(stage().graphics().createTarget(width, height)) {
    setAnchor(kCentre);
    setSize({static_cast<float>(width), static_cast<float>(height)});
    clear();
}

// Defined here because the header just declares `Texture`, and destroying the pointer needs the
// whole type.
RenderTarget::~RenderTarget() = default;

void RenderTarget::clear(Color color) {
    drawInto(texture_.get(), [color](Graphics& graphics) { graphics.clear(color.premultiplied()); });
}

void RenderTarget::paint(Node& node) {
    drawInto(texture_.get(), [&](Graphics& graphics) {
        Canvas canvas(graphics, size(), Rect::of(size()));
        // Supplies the transform of the ancestors, which are not rendered here, so that the node
        // lands where it stands on the stage.
        const Canvas::Nested inParent(canvas, node.parent() ? node.parent()->worldTransform() : Transform{});
        node.render(canvas);
    });
}

Image RenderTarget::image() const {
    Image pixels;
    drawInto(texture_.get(), [&pixels](Graphics& graphics) { pixels = graphics.readPixels(); });
    pixels.unpremultiply();
    return pixels;
}

std::shared_ptr<Picture> RenderTarget::snapshot() const {
    return std::make_shared<Picture>(image());
}

bool RenderTarget::writePng(const std::string& path) const {
    return texture_ && stage().images().writePng(image(), path);
}

void RenderTarget::draw(Canvas& canvas) {
    if (texture_) canvas.drawTexture(texture_.get(), Rect::of(size()), color());
}

}  // namespace tansyfold
