#pragma once

#include <future>

#include "engine/nodes/Node.h"
#include "engine/ports/Typesetter.h"

namespace tansyfold {

class Texture;

/// A node that shows a text, as sharp as the display allows. Its anchor starts at its centre.
class Label : public Node {
public:
    explicit Label(std::string text = "", const TextStyle& style = {});
    ~Label() override;

    const std::string& text() const { return text_; }
    void setText(std::string text);
    void setNumber(long long number) { setText(std::to_string(number)); }
    const TextStyle& style() const { return style_; }
    void setStyle(const TextStyle& style);
    /// How the text came out: whether it fits, and at what size.
    TextMetrics metrics() const;

protected:
    void draw(Canvas& canvas) override;

private:
    void layOut();
    /// What the worker painted; nothing, logged, when it failed.
    Image painted();

    std::string text_;
    TextStyle style_;
    std::unique_ptr<Texture> texture_;
    /// Pixels for the texture that a worker paints while the frame is drawn.
    std::future<Image> painting_;
    /// The pixels to a unit that the texture was painted for; 0 when it must be painted anew.
    float density_ = 0;
};

}  // namespace tansyfold
