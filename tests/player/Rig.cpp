#include "player/Rig.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Parse.h"
#include "engine/input/Input.h"
#include "platform/PangoTypesetter.h"
#include "platform/SdlImageCodec.h"
#include "platform/SdlWindow.h"
#include "platform/SqliteStore.h"
#include "player/ResourceRoot.h"

namespace tansyfold {
namespace {

constexpr Input::Finger kFinger = 0;

void collectShown(Node& node, std::vector<Node*>& topmostFirst) {
    // A hidden or fully transparent node takes its whole subtree with it.
    if (!node.visible() || node.opacity() == 0) return;
    const std::vector<Node*> children = node.childrenInDrawOrder();
    auto next = children.rbegin();
    // Goes backwards through the draw order, with the node itself between its children of z 0 or
    // more and those below 0. Children at -1, 0 and 2 give the order 2, 0, node, -1.
    for (; next != children.rend() && (*next)->z() >= 0; ++next) collectShown(**next, topmostFirst);
    topmostFirst.push_back(&node);
    for (; next != children.rend(); ++next) collectShown(**next, topmostFirst);
}

/// "name", "name#tag" or "#tag".
bool answersTo(const Node& node, std::string_view step) {
    const std::size_t hash = step.find('#');
    if (hash == std::string_view::npos) return node.name() == step;
    // With the hash in front, as in "#2", any name will do. Tags are compared as text, so "#02"
    // matches nothing.
    return (hash == 0 || node.name() == step.substr(0, hash)) &&
           std::to_string(node.tag()) == step.substr(hash + 1);
}

/// Nameless ancestors, such as views and the roots of scene files, are passed over.
bool pathEndsIn(const Node* node, const std::vector<std::string_view>& steps) {
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
        // The last step must fit the node itself; only after it are nameless ancestors skipped,
        // and not one that the step asks for by tag. "a/b" finds a b under a nameless view under
        // a, but not a b under c under a.
        while (step != steps.rbegin() && node && node->name().empty() && !answersTo(*node, *step)) {
            node = node->parent();
        }
        if (!node || !answersTo(*node, *step)) return false;
        node = node->parent();
    }
    return !steps.empty();
}

std::unique_ptr<Store> openStore(const std::string& file) {
    if (file.empty()) return std::make_unique<MemoryStore>();
    return std::make_unique<SqliteStore>(file);
}

}  // namespace

struct Rig::Devices {
    SdlImageCodec images;
    PangoTypesetter typesetter;
    std::unique_ptr<SdlWindow> window;
};

Rig::Rig(Outset outset)
    : outset_(std::move(outset)), store_(openStore(outset_.saveFile)), devices_(std::make_unique<Devices>()) {
    // Set before the store is filled, so that errors logged from there on reach the journal. The
    // sink holds `this`, so it must not outlive the rig.
    setLogSink([this](LogLevel level, std::string_view message) {
        if (level != LogLevel::kError) return;
        journal_.record("error", std::string(message));
        if (!outset_.expectErrors && onUnexpectedError) onUnexpectedError(std::string(message));
    });
    for (const auto& [key, value] : outset_.saved) store_->setInt(key, value);
    store_->commit();
    restartStage();
}

Rig::~Rig() {
    // The stage goes first, while the sink can still record the errors of its ending.
    endStage();
    setLogSink(nullptr);
}

void Rig::restartStage() {
    endStage();
    // Cleared directly, so the journal gets no "stop" for loops that a restart cuts off.
    audio_.loops.clear();
    audio_.musicVolume = 1;
    const auto graphics = [this]() -> Graphics& {
        // Made at the first request for graphics and kept for later stages.
        if (!devices_->window) {
            devices_->window = SdlWindow::offscreen(static_cast<int>(outset_.window.width),
                                                    static_cast<int>(outset_.window.height));
        }
        return devices_->window->graphics();
    };
    // The clock cuts off to whole seconds, and many added frames can come out slightly short. Half
    // a frame on top makes a sum of 0.9999999 read as 1 instead of 0.
    const World world{
        .window = outset_.window,
        .leftInset = outset_.leftInset,
        .resourceRoot = outset_.resources.empty() ? resourceRoot() : outset_.resources,
        .seed = outset_.seed,
        .clock = [this] { return static_cast<std::int64_t>(wallClock_ + kFrame / 2); },
        .graphics = graphics,
        .images = devices_->images,
        .typesetter = devices_->typesetter,
        .audio = audio_,
        .store = *store_,
        .http = http_,
    };
    stage_ = std::make_unique<Stage>(outset_.rewire ? outset_.rewire(world) : world);
}

void Rig::frame(double seconds) {
    // Both clocks move before the stage does, so events of this frame carry the time of its end.
    journal_.now += seconds;
    wallClock_ += seconds;
    advance(seconds);
    afterFrame();
}

void Rig::wait(double seconds) {
    // Rounds to whole frames: 1.6 seconds are 96 frames, and less than half a frame is none.
    for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) frame();
}

bool Rig::waitUntil(const std::function<bool()>& condition, double mostSeconds) {
    // Tests before each frame and once after the last, so a condition that already holds costs no
    // time.
    for (long frames = std::lround(mostSeconds / kFrame); frames > 0; --frames) {
        if (condition()) return true;
        frame();
    }
    return condition();
}

void Rig::aimAt(Vec2 point) {
    // Checked first, so that a refused point leaves the finger where it was.
    if (!Rect::of(outset_.window).contains(point)) {
        throw PlayError(fmt::format("the point ({}, {}) is outside the window", point.x, point.y));
    }
    finger_ = point;
}

void Rig::down(Vec2 point) {
    aimAt(point);
    stage_->input().press(kFinger, finger_);
    frame();
}

void Rig::move(Vec2 point) {
    aimAt(point);
    stage_->input().move(kFinger, finger_);
    frame();
}

void Rig::up() {
    stage_->input().lift(kFinger, finger_);
    frame();
}

void Rig::back() {
    stage_->input().backKey();
    frame();
}

void Rig::glide(Vec2 point, float step) {
    // Copied because each move changes finger_. A way of 100 with a step of 30 takes 4 moves of
    // 25; a way of 0 takes none, and no frame.
    const Vec2 from = finger_;
    const int steps = static_cast<int>(std::ceil((point - from).length() / step));
    for (int i = 1; i <= steps; ++i) move(mix(from, point, static_cast<float>(i) / steps));
}

void Rig::drag(Vec2 from, Vec2 to, float step) {
    down(from);
    glide(to, step);
    up();
}

void Rig::tap(Vec2 point) {
    down(point);
    up();
}

bool Rig::isShown(const Node& node) {
    // The topmost ancestor must be on the stage, so a detached tree does not count as shown.
    return node.visible() && node.opacity() != 0 &&
           (node.parent() ? isShown(*node.parent()) : node.onStage());
}

std::vector<Node*> Rig::shownNodes() const {
    std::vector<Node*> nodes;
    collectShown(stage_->overlay(), nodes);
    collectShown(stage_->root(), nodes);
    return nodes;
}

std::vector<Node*> Rig::findAll(std::string_view path) const {
    std::vector<Node*> nodes = shownNodes();
    std::erase_if(nodes, [steps = split(path, "/")](const Node* each) { return !pathEndsIn(each, steps); });
    return nodes;
}

Node* Rig::find(std::string_view path) const {
    const std::vector<Node*> nodes = findAll(path);
    return nodes.empty() ? nullptr : nodes.front();
}

Node& Rig::node(std::string_view path) const {
    if (Node* found = find(path)) return *found;
    throw PlayError(fmt::format("no node \"{}\" is shown", path));
}

void Rig::throwUnseen(const std::type_info& type) {
    throw PlayError("no " + className(type) + " came into view");
}

Image Rig::picture() {
    stage_->draw(Rect::of(outset_.window));
    Image image = stage_->graphics().readPixels();
    for (Color& pixel : image.pixels()) pixel.a = 255;
    return image;
}

void Rig::shot(const std::string& file) {
    if (!devices_->images.writePng(picture(), file)) throw PlayError("cannot write " + file);
}

void Rig::gallery(const std::string& name) {
    const char* folder = std::getenv("TANSYFOLD_GALLERY");
    if (!folder || *folder == '\0') return;
    const auto [width, height] = outset_.window;
    // The size keeps pictures of one screen at several windows from overwriting each other.
    const std::string size = outset_.window == kPlainWindow ? "" : fmt::format("@{}x{}", width, height);
    const std::filesystem::path file = std::filesystem::path(folder) / (name + size + ".png");
    std::filesystem::create_directories(file.parent_path());
    shot(file);
}

SavedValues Rig::allSaved() const {
    // Values set but not yet committed are left out here.
    if (const auto* inMemory = dynamic_cast<const MemoryStore*>(store_.get())) return inMemory->committed;
    // Relies on openStore making just these two kinds of store.
    return static_cast<const SqliteStore&>(*store_).values();
}

std::vector<std::string> Rig::loops() const {
    std::vector<std::string> files;
    for (const auto& [id, file] : audio_.loops) files.push_back(file);
    return files;
}

std::string className(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> full(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = full ? full.get() : type.name();
    // Searches backwards from the first "<", so colons in template arguments do not count:
    // "a::B<c::D>" gives "B<c::D>". Without a "<" the search begins at the end.
    const std::size_t colon = name.rfind(':', name.find('<'));
    return colon == std::string::npos ? name : name.substr(colon + 1);
}

}  // namespace tansyfold
