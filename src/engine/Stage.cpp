/*
 * Owns the parts of the running program and drives them. Each frame advances actions, runs posted
 * tasks, polls HTTP, dispatches input, commits the store and then destroys retired nodes. Other
 * code reaches the one live Stage through stage().
 */
#include "engine/Stage.h"

#include <algorithm>
#include <cassert>
#include <mutex>
#include <vector>

#include "engine/actions/ActionRunner.h"
#include "engine/core/Workers.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/PictureCache.h"
#include "engine/input/Input.h"
#include "engine/nodes/Node.h"
#include "engine/ports/Http.h"
#include "engine/resources/Files.h"

namespace tansyfold {
namespace {

/// A picture of this area goes with the last node that showed it, and leaves its memory to the next panel or
/// screen. Smaller ones, such as a walker's frames, are cheap to keep and likely to be wanted again.
constexpr float kAreaNotKept = 140 * 140;
/// Enough to decode a panel's pictures side by side. Each holds a picture's pixels while it works.
constexpr unsigned kMostWorkers = 4;

Stage* running = nullptr;

}  // namespace

// Members are destroyed in reverse order, so the nodes go before the actions, instances, pictures,
// workers and files declared above them. Input is built on top and so must come after it.
struct Stage::Parts {
    explicit Parts(const std::string& resourceRoot) : files(resourceRoot) {}

    Files files;
    Workers workers{kMostWorkers};
    PictureCache pictures;
    std::vector<std::shared_ptr<void>> instances;
    ActionRunner actions;
    Node top;
    Node& root = top.add<Node>();
    Node& overlay = top.add<Node>();
    Input input{top};
    std::vector<std::unique_ptr<Node>> retired;
    std::mutex postedMutex;
    std::vector<std::function<void()>> posted;
};

Stage& stage() {
    assert(running);
    return *running;
}

Stage::Stage(World world)
    : world_(std::move(world)),
      random_(world_.seed),
      decorationRandom_(~world_.seed),
      parts_(std::make_unique<Parts>(world_.resourceRoot)) {
    assert(!running);
    // The parts were built while this was still null, so their constructors cannot call stage().
    // Nodes enter the stage once it can be found.
    running = this;
    parts_->top.enterStage();
}

Stage::~Stage() {
    store().commit();
    parts_.reset();
    running = nullptr;
}

Node& Stage::root() const {
    return parts_->root;
}

Node& Stage::overlay() const {
    return parts_->overlay;
}

Files& Stage::files() const {
    return parts_->files;
}

PictureCache& Stage::pictures() const {
    return parts_->pictures;
}

Workers& Stage::workers() const {
    return parts_->workers;
}

ActionRunner& Stage::actions() const {
    return parts_->actions;
}

Input& Stage::input() const {
    return parts_->input;
}

Rect Stage::safeArea() const {
    return {world_.leftInset, 0, world_.window.width - world_.leftInset, world_.window.height};
}

void Stage::frame(double seconds) {
    if (suspended_) return;
    std::vector<std::function<void()>> due;
    {
        const std::scoped_lock lock(parts_->postedMutex);
        // Tasks are taken out under the lock but run without it. A task may thus post another,
        // which waits for the next frame.
        due.swap(parts_->posted);
    }
    // After a long pause, actions move on by kLongestFrame at most.
    actions().advance(std::clamp(seconds, 0.0, kLongestFrame));
    for (const auto& task : due) task();
    http().poll();
    input().dispatch();
    store().commit();
    if (parts_->retired.empty()) return;
    // Nodes are destroyed this late so that one may be retired while its own code runs. Pictures
    // follow, since some lose their last user here.
    parts_->retired.clear();
    pictures().dropUnused(kAreaNotKept);
}

void Stage::draw(Rect viewport) {
    graphics().setTarget(nullptr);
    // The first picture is left alone, since the window waits for it.
    if (kindsPrepared_ && draws_ > 0) {
        // One kind is prepared per draw, to spread the cost. Starting from 0 with three kinds, the
        // second, third and fourth draws prepare them, and then this stops.
        const int kind = (*kindsPrepared_)++;
        if (kind < graphics().kindsOfDraw()) graphics().prepareKindOfDraw(kind);
        if (kind + 1 >= graphics().kindsOfDraw()) kindsPrepared_.reset();
    }
    ++draws_;
    graphics().clear(kBlack);
    Canvas canvas(graphics(), world_.window, viewport);
    parts_->top.render(canvas);
}

// May be called from any thread; the task runs on the one that calls frame.
void Stage::post(std::function<void()> task) {
    const std::scoped_lock lock(parts_->postedMutex);
    parts_->posted.push_back(std::move(task));
}

void Stage::suspend() {
    input().cancel();
    // Delivers the cancellation now, before the commit, because frame does nothing while
    // suspended.
    input().dispatch();
    store().commit();
    suspended_ = true;
}

void Stage::retire(std::unique_ptr<Node> node) {
    parts_->retired.push_back(std::move(node));
}

std::size_t Stage::newInstanceSlot() {
    // Counts across stages, so a slot keeps its meaning if another Stage is made later.
    static std::size_t count = 0;
    return count++;
}

void* Stage::findInstance(std::size_t slot) const {
    return slot < parts_->instances.size() ? parts_->instances[slot].get() : nullptr;
}

void* Stage::keepInstance(std::size_t slot, std::shared_ptr<void> instance) {
    // Slots skipped by the resize stay null, which findInstance returns as not made yet.
    if (slot >= parts_->instances.size()) parts_->instances.resize(slot + 1);
    return (parts_->instances[slot] = std::move(instance)).get();
}

}  // namespace tansyfold
