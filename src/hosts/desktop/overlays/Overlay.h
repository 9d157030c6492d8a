#pragma once

#include <string>

#include "engine/scene/Scene.h"

namespace tansyfold {

/// Adds a scene laid out for 1210 x 680 to `parent`, as large as it fits in the middle of the window.
Scene& addFittedScene(Node& parent, const std::string& file);

/// Something of the host's in front of the dimmed game. It takes every touch and the back key until it is
/// closed by that key or by its scene's "close" button.
class Overlay : public Node {
public:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch&) override {}
    bool onBackKey() override;

protected:
    explicit Overlay(const std::string& sceneFile);

    Scene& scene() const { return scene_; }
    /// Whether the touch began on this shown node of the scene, and is still there.
    bool isOn(std::string_view button, const Touch& touch) const;
    virtual void close() { remove(); }
    void draw(Canvas& canvas) override;

private:
    Scene& scene_;
};

}  // namespace tansyfold
