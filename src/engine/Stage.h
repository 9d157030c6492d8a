#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Random.h"
#include "engine/ports/Store.h"

namespace tansyfold {

class ActionRunner;
class Audio;
class Files;
class Graphics;
class Http;
class ImageCodec;
class Input;
class Node;
class PictureCache;
class Typesetter;
class Workers;

/// Everything the engine knows of the world outside. All of it must outlive the stage.
struct World {
    /// In points, fixed for the run.
    Size window;
    /// The width of a notch or the like at the window's left edge.
    float leftInset = 0;
    std::string resourceRoot;
    std::uint64_t seed = 0;
    /// Seconds since the epoch.
    std::function<std::int64_t()> clock;
    /// Not called until something is drawn, so a run without pictures needs no device.
    std::function<Graphics&()> graphics;
    ImageCodec& images;
    Typesetter& typesetter;
    Audio& audio;
    Store& store;
    Http& http;
    /// Gives the memory that the allocator holds free back to the system. Empty where there is none to give.
    std::function<void()> returnFreeMemory;
};

/// One run of the engine: the scene tree, its time, and its ways to the world. There is one at a time.
class Stage {
public:
    /// A stalled frame advances the game by no more than this many seconds.
    static constexpr double kLongestFrame = 0.1;

    explicit Stage(World world);
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    /// The game's tree, and above it one for the host's own pages.
    Node& root() const;
    Node& overlay() const;
    Size windowSize() const { return world_.window; }
    Rect safeArea() const;
    /// Wall-clock seconds since the epoch.
    std::int64_t now() const { return world_.clock(); }
    /// For what the rules of the game draw. Mere decoration has its own, so as not to disturb a replay.
    Random& random() { return random_; }
    Random& decorationRandom() { return decorationRandom_; }

    Graphics& graphics() const { return world_.graphics(); }
    ImageCodec& images() const { return world_.images; }
    Typesetter& typesetter() const { return world_.typesetter; }
    Audio& audio() const { return world_.audio; }
    Store& store() const { return world_.store; }
    Http& http() const { return world_.http; }
    Files& files() const;
    PictureCache& pictures() const;
    Workers& workers() const;
    ActionRunner& actions() const;
    Input& input() const;

    /// Advances actions, then delivers what was posted, HTTP completions and input, then saves, and last
    /// frees the nodes that were removed.
    void frame(double seconds);
    /// Draws both trees into the window's pixels, `viewport` being where its points lie among them.
    void draw(Rect viewport);
    /// How often `draw` was called.
    std::uint64_t draws() const { return draws_; }
    /// Has each draw from the second on also get one kind of draw ready on the device, unseen, until all
    /// are, so that no later frame stalls on one. For a time in which a slow frame spoils nothing, such as
    /// a logo.
    void prepareDrawing() { kindsPrepared_ = 0; }
    /// Has the free memory of the process given back to the system, where the world can. It takes a few
    /// milliseconds, so it is for the end of a scene switch, once what went has let go of its memory.
    void returnFreeMemory() const {
        if (world_.returnFreeMemory) world_.returnFreeMemory();
    }
    /// Runs `task` in the next frame. The one call that may come from any thread.
    void post(std::function<void()> task);
    /// Cancels the touch, saves, and makes `frame` do nothing until `resume`.
    void suspend();
    void resume() { suspended_ = false; }
    bool suspended() const { return suspended_; }

    /// The one `T` of this run, made on first use.
    template <class T>
    T& instance() {
        static const std::size_t slot = newInstanceSlot();
        if (void* existing = findInstance(slot)) return *static_cast<T*>(existing);
        return *static_cast<T*>(keepInstance(slot, std::make_shared<T>()));
    }

    /// Keeps a removed node's memory until the frame ends.
    void retire(std::unique_ptr<Node> node);

private:
    struct Parts;

    static std::size_t newInstanceSlot();
    void* findInstance(std::size_t slot) const;
    void* keepInstance(std::size_t slot, std::shared_ptr<void> instance);

    World world_;
    Random random_;
    Random decorationRandom_;
    bool suspended_ = false;
    std::uint64_t draws_ = 0;
    /// Until all are, or when none was asked for.
    std::optional<int> kindsPrepared_;
    std::unique_ptr<Parts> parts_;
};

/// The stage that is running.
Stage& stage();

}  // namespace tansyfold
