#pragma once

#include <functional>
#include <stdexcept>

#include "engine/Stage.h"
#include "engine/core/Image.h"
#include "engine/nodes/Node.h"
#include "player/StandIns.h"

namespace tansyfold {

/// The three window shapes that every screen is played at.
inline constexpr Size kPlainWindow{1210, 680};
inline constexpr Size kWideWindow{2400, 1080};
inline constexpr Size kSquatWindow{1024, 768};

/// How a run begins.
struct Outset {
    Size window = kPlainWindow;
    /// Stored before the launch.
    SavedValues saved;
    std::uint64_t seed = 1;
    float leftInset = 0;
    /// A real save file; without one the store is in memory.
    std::string saveFile;
    /// Another resource tree than the game's, for fixtures.
    std::string resources;
    /// A real client to hand requests to.
    Http* http = nullptr;
    /// Whether a logged error is only written into the journal, instead of failing the test.
    bool expectErrors = false;
    /// Gives the world to run in, given the one with the stand-ins: for a run on real devices.
    std::function<World(World)> rewire;
};

/// What could not be done as a script asked: the node is not there, the point is outside the window.
struct PlayError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// An empty stage on a virtual clock, with one finger, that draws only when asked for a picture.
class Rig {
public:
    static constexpr double kFrame = 1.0 / 60;
    /// The test program points this at its way of failing.
    static inline std::function<void(const std::string&)> onUnexpectedError;

    explicit Rig(Outset outset = {});
    virtual ~Rig();

    // Time

    void frame(double seconds = kFrame);
    void wait(double seconds);
    /// Runs frames until the condition holds; false if it still does not after `mostSeconds`.
    bool waitUntil(const std::function<bool()>& condition, double mostSeconds = 30);
    /// Moves the wall clock alone, as while the game is closed.
    void skipClock(double seconds) { wallClock_ += seconds; }

    // Touch. Each event takes one frame. Points are window points, and must lie inside the window.

    void down(Vec2 point);
    void move(Vec2 point);
    void up();
    void back();
    /// Moves the held finger there in even steps no longer than `step`, as a hand would.
    void glide(Vec2 point, float step = 30);
    void drag(Vec2 from, Vec2 to, float step = 30);
    void tap(Vec2 point);
    void tap(const Node& node) { tap(centreOf(node)); }
    void tap(std::string_view path) { tap(node(path)); }
    Vec2 finger() const { return finger_; }

    // Looking

    /// Whether the node is visible and not transparent, and so are all above it.
    static bool isShown(const Node& node);
    static Vec2 centreOf(const Node& node) { return node.worldBox().centre(); }
    /// Every shown node, the topmost first.
    std::vector<Node*> shownNodes() const;
    /// The shown nodes whose path of names ends so, the topmost first. "a/b#2" also asks for b's tag.
    std::vector<Node*> findAll(std::string_view path) const;
    Node* find(std::string_view path) const;
    /// Throws `PlayError` when none is shown.
    Node& node(std::string_view path) const;

    /// The topmost shown `T`, or null.
    template <class T>
    T* sees() const {
        for (Node* each : shownNodes()) {
            if (T* found = each->as<T>()) return found;
        }
        return nullptr;
    }
    /// Waits until a `T` is shown; throws `PlayError` when none comes.
    template <class T>
    T& waitFor(double mostSeconds = 30) {
        if (!waitUntil([this] { return sees<T>() != nullptr; }, mostSeconds)) throwUnseen(typeid(T));
        return *sees<T>();
    }

    Image picture();
    void shot(const std::string& file);
    /// Adds a picture, "subject/name", to the gallery if one is being made (TANSYFOLD_GALLERY names its
    /// folder). At another window size than the plain one, the name gets that size.
    void gallery(const std::string& name);

    // What reached the world

    SavedValues allSaved() const;
    int saved(const std::string& key, int absent = 0) const { return stage().store().getInt(key, absent); }
    Journal& journal() { return journal_; }
    /// How often an effect was started, once or as a loop, since the journal was last cleared.
    int heard(std::string_view file) const {
        return journal_.count("sound", file) + journal_.count("loop", file);
    }
    std::vector<std::string> loops() const;
    float musicVolume() const { return audio_.musicVolume; }

protected:
    /// Ends the run and begins an empty one on the same store and wall clock.
    void restartStage();
    void endStage() { stage_.reset(); }
    /// The stage's part of a frame.
    virtual void advance(double seconds) { stage_->frame(seconds); }
    /// Comes after every frame.
    virtual void afterFrame() {}

private:
    struct Devices;

    [[noreturn]] static void throwUnseen(const std::type_info& type);
    void aimAt(Vec2 point);

    Outset outset_;
    Journal journal_;
    RecordingAudio audio_{journal_};
    RecordingHttp http_{journal_, outset_.http};
    std::unique_ptr<Store> store_;
    std::unique_ptr<Devices> devices_;
    std::unique_ptr<Stage> stage_;
    double wallClock_ = 1'800'000'000;
    Vec2 finger_;
};

/// The name of a class, without its namespace.
std::string className(const std::type_info& type);

}  // namespace tansyfold
