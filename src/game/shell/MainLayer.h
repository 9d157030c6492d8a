#pragma once

#include "game/shell/RootLayer.h"

namespace tansyfold {

/// The lowest layer: it holds the view of the current scene, and answers the back key.
class MainLayer : public Node, public RootLayer<MainLayer> {
public:
    /// Does not remove the view before it. Null adds nothing.
    void addUINode(std::unique_ptr<Node> view);
    Node* getUINode() const { return uiNode_.get(); }

    /// The current scene's view if it is a `T`, else null.
    template <class T>
    static T* sceneView() {
        return dynamic_cast<T*>(getInstance().getUINode());
    }

    bool onBackKey() override;

private:
    Handle<Node> uiNode_;
};

}  // namespace tansyfold
