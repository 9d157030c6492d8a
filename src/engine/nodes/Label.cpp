#include "engine/nodes/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/Stage.h"
#include "engine/core/Log.h"
#include "engine/core/Workers.h"
#include "engine/draw/Canvas.h"

namespace tansyfold {

Label::Label(std::string text, const TextStyle& style) : text_(std::move(text)), style_(style) {
    setAnchor(kCentre);
    layOut();
}

Label::~Label() = default;

void Label::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    layOut();
}

void Label::setStyle(const TextStyle& style) {
    style_ = style;
    layOut();
}

TextMetrics Label::metrics() const {
    return stage().typesetter().measure(text_, style_);
}

void Label::layOut() {
    const bool sizeIsGiven = style_.area.width > 0 && style_.area.height > 0;
    setSize(sizeIsGiven ? style_.area : metrics().size);
    density_ = 0;
}

Image Label::painted() {
    try {
        return painting_.get();
    } catch (const std::exception& error) {
        // Most likely the memory ran out, and the text fares as an empty one.
        logError("cannot paint \"" + text_ + "\": " + error.what());
    } catch (...) {
        logError("cannot paint \"" + text_ + '"');
    }
    return {};
}

void Label::draw(Canvas& canvas) {
    if (text_.empty()) return;
    // Painted finer than the pixels, since it seldom lies on them, and in steps, so that a label on a growing
    // panel is not painted again in every frame.
    const float wanted = std::max(canvas.pixelsPerUnit(), canvas.pixelsPerPoint());
    if (wanted > density_) {
        density_ = std::ceil(wanted * 1.25f * 2) / 2;
        painting_ = stage().workers().run(stage().typesetter().painter(text_, style_, density_));
    }
    if (!texture_ && !painting_.valid()) return;
    canvas.drawTextureLater(
        [this, &graphics = canvas.graphics()]() -> const Texture* {
            if (painting_.valid()) {
                const Image image = painted();
                texture_ = image.empty() ? nullptr : graphics.createTexture(image);
            }
            return texture_.get();
        },
        Rect::of(size()), color());
}

}  // namespace tansyfold
