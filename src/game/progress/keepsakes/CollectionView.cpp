#include "game/progress/keepsakes/CollectionView.h"

#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "game/progress/keepsakes/CollectionManager.h"
#include "game/shell/SoundManager.h"
#include "game/ui/ParManager.h"

namespace tansyfold {
namespace {

constexpr float kTravelSeconds = 0.5f;
/// The opacity that marks the enlarged card as on its way back.
constexpr int kReturning = 254;
constexpr int kMostSparkles = 2;

std::string pictureOf(const Node& card) {
    return "collect/card_" + std::to_string(card.tag()) + ".png";
}

void addSparkles(const std::vector<Node*>& cards) {
    const int count = static_cast<int>(cards.size());
    for (int i = 0; i < std::min(count, kMostSparkles); ++i) {
        Node& card = *cards[count > kMostSparkles ? stage().random().below(count) : i];
        ParManager::addNodeParticle("collect/kapian.plist", card);
    }
}

}  // namespace

void CollectionView::onRun() {
    addGrayLayer();
    loadUI("collect/collection.csb");
    addButton(ui("close"), [this] { remove(); });

    std::vector<Node*> collected;
    for (Node* card : ui().children("card")) {
        if (!CollectionManager::getInstance().getCollect(card->tag()).open) continue;
        collected.push_back(card);
        card->as<Sprite>()->setPicture(pictureOf(*card));
        addButton(
            *card, [this, card] { enlarged_ ? putBack(*card) : enlarge(*card); },
            [] { sound().playClickTool(); });
    }
    addSparkles(collected);
}

bool CollectionView::onTouchBegan(const Touch& touch) {
    // The enlarged card stays the click node, so that a touch anywhere puts it back.
    return enlarged_ || SUIView::onTouchBegan(touch);
}

void CollectionView::enlarge(Node& card) {
    Sprite& shade = ui().add<Sprite>("hui.png");
    shade.setName("huiceng");
    shade.setPosition({340, 512});
    // It hangs off centre in a scaled node, so it must be far larger than the window to cover it.
    shade.setSize(stage().windowSize() * (2 / ui().scale().x));

    card.setVisible(false);
    Sprite& copy = ui().add<Sprite>(pictureOf(card));
    copy.setName("selectView");
    copy.setPosition(card.position());
    copy.setScale(card.scale());
    copy.run(together(moveTo({340, 440}, kTravelSeconds), scaleTo(2, kTravelSeconds)));
    enlarged_ = copy;
}

void CollectionView::putBack(Node& card) {
    if (enlarged_->opacity() == kReturning) return;
    enlarged_->setOpacity(kReturning);
    enlarged_->stopActions();
    const Action goHome =
        together(moveTo(card.position(), kTravelSeconds), scaleTo(card.scale(), kTravelSeconds));
    const auto finish = [this, &card] {
        card.setVisible(true);
        setClickNode(nullptr);
        ui().removeChild("huiceng");
    };
    enlarged_->run(goHome >> call(finish) >> removeSelf());
}

}  // namespace tansyfold
