/*
 * Turns a parsed scene file into live nodes. SceneLibrary keeps one shared, read-only SceneFile
 * per name; the Scene constructor takes it, and build() walks its plans from the root down, making
 * each child with makeFrom(), attaching it, shaping it and only then placing it. Nodes with tracks
 * are listed in keyed_ with pointers into that shared file, which content_ keeps alive.
 */
#include "engine/scene/Scene.h"

#include "engine/Singleton.h"
#include "engine/core/Log.h"
#include "engine/draw/Picture.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ProgressBar.h"
#include "engine/particles/Particles.h"
#include "engine/resources/Files.h"
#include "engine/scene/SceneParser.h"

namespace tansyfold {
namespace {

/// Reads each scene file once.
class SceneLibrary : public Singleton<SceneLibrary> {
public:
    std::shared_ptr<const SceneFile> get(const std::string& file) {
        // A null entry means the file was not asked for yet. A file that fails is kept as an empty
        // scene, so it is neither read nor logged again.
        std::shared_ptr<const SceneFile>& scene = scenes_[file];
        if (!scene) scene = std::make_shared<const SceneFile>(read(file));
        return scene;
    }

private:
    static SceneFile read(const std::string& file) {
        const std::optional<std::string> xml = stage().files().read(file);
        if (!xml) return {};
        try {
            pugi::xml_document document;
            const pugi::xml_parse_result result = document.load_buffer(xml->data(), xml->size());
            if (!result) throw SceneError({}, result.description());
            return parseScene(document.document_element());
        } catch (const SceneError& error) {
            // Unwinding has already destroyed the document, so error.where no longer refers to
            // anything; only the message can be used here.
            logError(file + ": " + error.what());
            return {};
        }
    }

    std::map<std::string, std::shared_ptr<const SceneFile>> scenes_;
};

template <class T>
std::unique_ptr<T> makeSprite(const NodePlan& plan) {
    auto sprite = plan.source.empty() ? makeNode<T>() : makeNode<T>(plan.source);
    sprite->setFlippedX(plan.flipX);
    sprite->setFlippedY(plan.flipY);
    return sprite;
}

std::unique_ptr<Node> makeFrom(const NodePlan& plan) {
    switch (plan.kind) {
    case NodePlan::Kind::kNode:
        break;
    case NodePlan::Kind::kSprite:
        return makeSprite<Sprite>(plan);
    case NodePlan::Kind::kText:
        return makeNode<Label>(plan.text, plan.style);
    case NodePlan::Kind::kBar: {
        auto bar = makeSprite<ProgressBar>(plan);
        bar->setPercent(plan.percent);
        return bar;
    }
    case NodePlan::Kind::kParticles:
        return makeNode<Particles>(plan.source);
    case NodePlan::Kind::kEmbed: {
        auto scene = makeNode<Scene>(plan.source);
        if (plan.play != NodePlan::Play::kNo) scene->play(plan.play == NodePlan::Play::kLoop);
        return scene;
    }
    }
    return makeNode<Node>();
}

/// The artist's point (0, 0) in the sprite's own space.
Vec2 drawingOrigin(const Sprite& sprite) {
    const Size whole = sprite.picture()->size();
    if (whole.width <= 0 || whole.height <= 0) return {};
    // The origin is taken as a share of the picture, so that it carries over to a sprite of
    // another size: x 30 in a picture 120 wide is 0.25, or 0.75 when flipped.
    const Vec2 share = sprite.picture()->origin() * Vec2{1 / whole.width, 1 / whole.height};
    return sprite.size().at(
        {sprite.flippedX() ? 1 - share.x : share.x, sprite.flippedY() ? 1 - share.y : share.y});
}

/// Where the plan puts `node`, which has its parent and its shape but still stands at (0, 0).
Vec2 positionFor(const NodePlan& plan, Node& node, const Node& root) {
    // The root is placed during its constructor, when it has no parent to measure from.
    if (&node == &root) return plan.position;
    switch (plan.placement) {
    case NodePlan::Placement::kAt:
        break;
    case NodePlan::Placement::kMid:
        return node.parent()->size().centre() + plan.position;
    case NodePlan::Placement::kStage:
        return node.toParentSpace(root.toWorld(plan.position));
    case NodePlan::Placement::kOrigin:
        // With the node still at (0, 0), its transform tells where the drawing origin lands in the
        // parent. If that is (30, 20) and the target is (100, 50), the node goes to (70, 30).
        return node.toParentSpace(root.toWorld(plan.position)) -
               node.transform().apply(drawingOrigin(*node.as<Sprite>()));
    }
    return plan.position;
}

}  // namespace

Scene::Scene(const std::string& file) : file_(file), content_(SceneLibrary::getInstance().get(file)) {
    build(content_->root, *this);
}

float Scene::length() const {
    return content_ ? content_->length : 0;
}

void Scene::build(const NodePlan& plan, Node& node) {
    if (!plan.name.empty()) node.setName(plan.name);
    if (plan.tag) node.setTag(*plan.tag);
    if (plan.anchor) node.setAnchor(*plan.anchor);
    if (plan.size) node.setSize(*plan.size);
    if (plan.scale) node.setScale(*plan.scale);
    if (plan.crop) node.setCropping(true);
    node.setRotation(plan.rotation);
    node.setOpacity(plan.opacity);
    node.setZ(plan.z);
    node.setColor(plan.color);
    node.setVisible(plan.visible);
    // Placement can depend on the node's size and transform, so it follows the setters that shape
    // them.
    node.setPosition(positionFor(plan, node, *this));

    // The position after placement is the home that kMove offsets are added to.
    if (!plan.tracks.empty()) keyed_.push_back({node, &plan, node.position()});
    for (const NodePlan& child : plan.children) build(child, node.addChild(makeFrom(child)));
}

}  // namespace tansyfold
