#pragma once

#include "engine/scene/Scene.h"
#include "game/shell/Layout.h"

namespace tansyfold {

/// Loads scene files, scaled and placed for the window. The caller adds the node where it belongs.
class ReaderManager {
public:
    /// The action tag of every timeline started here.
    static constexpr int kTimelineTag = 1101;
    enum Playing { kOnce, kLooped };

    static std::unique_ptr<Scene> getNodeFromStudio(const std::string& file, const Layout& layout);
    /// The same, playing its whole timeline or one named clip of it.
    static std::unique_ptr<Scene> getActionNodeFromStudio(const std::string& file, const Layout& layout,
                                                          Playing playing, const std::string& clip = "");
    /// An action with which a node loaded from a scene file plays that file's timeline from the start.
    static Action getActionFromStudio(Playing playing);

    /// Gives the node the layout's scale.
    static void applyScale(Node& node, const Layout& layout);
};

}  // namespace tansyfold
