#pragma once

#include "engine/core/Image.h"
#include "engine/nodes/Node.h"

namespace tansyfold {

class Picture;
class Texture;

/// A node that shows a picture, one pixel to a unit, into which other nodes are drawn. It starts out
/// transparent, with its anchor at its centre. Not to be drawn into while the stage is being drawn.
class RenderTarget : public Node {
public:
    explicit RenderTarget(int width = 1, int height = 1);
    ~RenderTarget() override;

    void clear(Color color = kTransparent);
    /// Draws the node and all below it over what is there, as if this picture were the window.
    void paint(Node& node);

    Image image() const;
    /// What it holds now, for a sprite to show.
    std::shared_ptr<Picture> snapshot() const;
    /// Whether the whole file was written.
    bool writePng(const std::string& path) const;

protected:
    void draw(Canvas& canvas) override;

private:
    std::unique_ptr<Texture> texture_;
};

}  // namespace tansyfold
