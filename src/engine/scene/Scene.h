#pragma once

#include "engine/actions/Action.h"

namespace tansyfold {

struct NodePlan;
struct SceneFile;

/// The root of the nodes built from a scene file. It can play that file's timeline on them.
class Scene : public Node {
public:
    Scene() = default;
    /// A file that is missing or damaged is logged, and gives an empty scene.
    explicit Scene(const std::string& file);

    const std::string& file() const { return file_; }
    /// The timeline's length in seconds.
    float length() const;

    /// An action, for a `Scene` to run, that plays the clip of that name or else the whole timeline.
    static Action timeline(bool loop, std::string clip = "");
    /// Shows the timeline's first moment at once, so that no frame is drawn before it, and runs it.
    void play(bool loop, const std::string& clip = "", int actionTag = kNoTag);
    /// Puts every keyed node as the timeline has it at `time`, and its cycling tracks as at `cycleTime`.
    void pose(float time, double cycleTime);

private:
    class Playback;
    struct Keyed {
        Handle<Node> node;
        const NodePlan* plan;
        Vec2 home;
    };

    void build(const NodePlan& plan, Node& node);

    std::string file_;
    std::shared_ptr<const SceneFile> content_;
    std::vector<Keyed> keyed_;
};

}  // namespace tansyfold
