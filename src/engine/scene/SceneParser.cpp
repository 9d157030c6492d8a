/*
 * Builds a SceneFile from a scene element, driven by tables that map names to enum values and
 * attributes to setters. parseScene() reads the root's attributes, then parseChildren() recurses
 * through the tree: keys add tracks to the enclosing plan, a clip adds a named span to the scene,
 * and other names become child plans. Mistakes are thrown as ParseError, and blame() turns them
 * into SceneError with the element that holds them. Later code leans on the checks made here:
 * tracks have sorted keys, and only sprites have picture tracks or origin placement.
 */
#include "engine/scene/SceneParser.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "engine/core/Parse.h"

namespace tansyfold {
namespace {

using Kind = NodePlan::Kind;
using Placement = NodePlan::Placement;
using Property = Track::Property;
using Text = std::string_view;

template <class T>
using Names = std::map<Text, T>;

const Names<Kind> kKinds{{"node", Kind::kNode},   {"sprite", Kind::kSprite}, {"text", Kind::kText},
                         {"number", Kind::kText}, {"bar", Kind::kBar},       {"particles", Kind::kParticles},
                         {"embed", Kind::kEmbed}};
const Names<Placement> kPlacements{{"at", Placement::kAt},
                                   {"mid", Placement::kMid},
                                   {"stage", Placement::kStage},
                                   {"origin", Placement::kOrigin}};
const Names<Property> kProperties{{"at", Property::kAt},           {"move", Property::kMove},
                                  {"scale", Property::kScale},     {"rotation", Property::kRotation},
                                  {"opacity", Property::kOpacity}, {"color", Property::kColor},
                                  {"visible", Property::kVisible}, {"picture", Property::kPicture}};
const Names<Ease> kEases{
    {"linear", Ease::kLinear}, {"in", Ease::kIn},          {"out", Ease::kOut},
    {"in-out", Ease::kInOut},  {"back-in", Ease::kBackIn}, {"back-out", Ease::kBackOut},
    {"bounce", Ease::kBounce}, {"step", Ease::kStep},      {"elastic", Ease::kElasticOut}};
const Names<TextAlign> kAligns{
    {"left", TextAlign::kLeft}, {"center", TextAlign::kCenter}, {"right", TextAlign::kRight}};
const Names<NodePlan::Play> kPlays{{"once", NodePlan::Play::kOnce}, {"loop", NodePlan::Play::kLoop}};
const Names<std::pair<bool, bool>> kFlips{{"x", {true, false}}, {"y", {false, true}}, {"xy", {true, true}}};

constexpr TextStyle kNumberStyle{
    .fontSize = 26, .color = kWhite, .outlineColor = Color::rgb(0x5b3a29), .outlineWidth = 3};

[[noreturn]] void refuseName(Text name) {
    throw ParseError("\"" + std::string(name) + "\" means nothing here");
}

template <class T>
T choose(const Names<T>& names, Text name) {
    const auto found = names.find(name);
    if (found == names.end()) refuseName(name);
    return found->second;
}

int parseInt(Text text) {
    return static_cast<int>(std::lround(parseNumber(text)));
}

void parseOutline(TextStyle& style, Text text) {
    const auto words = split(text);
    if (words.size() != 2) throw ParseError("an outline is a colour and a width");
    style.outlineColor = parseColor(words[0]);
    style.outlineWidth = parseNumber(words[1]);
}

using Setters = Names<void (*)(NodePlan&, Text)>;

const Setters kCommon{
    {"name", [](NodePlan& n, Text v) { n.name = v; }},
    {"tag", [](NodePlan& n, Text v) { n.tag = parseInt(v); }},
    {"anchor", [](NodePlan& n, Text v) { n.anchor = parsePair(v); }},
    {"size", [](NodePlan& n, Text v) { n.size = parseSize(v); }},
    {"scale", [](NodePlan& n, Text v) { n.scale = parsePair(v); }},
    {"rotation", [](NodePlan& n, Text v) { n.rotation = parseNumber(v); }},
    {"opacity", [](NodePlan& n, Text v) { n.opacity = parseInt(v); }},
    {"z", [](NodePlan& n, Text v) { n.z = parseInt(v); }},
    {"color", [](NodePlan& n, Text v) { n.color = parseColor(v); }},
    {"visible", [](NodePlan& n, Text v) { n.visible = parseBool(v); }},
    {"crop", [](NodePlan& n, Text v) { n.crop = parseBool(v); }},
};

void setSource(NodePlan& plan, Text value) {
    plan.source = value;
}

// Each kind needs an entry, even an empty one, because parseAttributes() looks it up with at().
// The color of a text goes to its style here, while for other kinds kCommon gives it to the node.
const std::map<Kind, Setters> kByKind{
    {Kind::kNode, {}},
    {Kind::kSprite,
     {{"picture", setSource},
      {"flip", [](NodePlan& n, Text v) { std::tie(n.flipX, n.flipY) = choose(kFlips, v); }}}},
    {Kind::kText,
     {{"text", [](NodePlan& n, Text v) { n.text = v; }},
      {"font-size", [](NodePlan& n, Text v) { n.style.fontSize = parseNumber(v); }},
      {"color", [](NodePlan& n, Text v) { n.style.color = parseColor(v); }},
      {"outline", [](NodePlan& n, Text v) { parseOutline(n.style, v); }},
      {"area", [](NodePlan& n, Text v) { n.style.area = parseSize(v); }},
      {"align", [](NodePlan& n, Text v) { n.style.align = choose(kAligns, v); }}}},
    {Kind::kBar,
     {{"picture", setSource}, {"percent", [](NodePlan& n, Text v) { n.percent = parseNumber(v); }}}},
    {Kind::kParticles, {{"file", setSource}}},
    {Kind::kEmbed, {{"scene", setSource}, {"play", [](NodePlan& n, Text v) { n.play = choose(kPlays, v); }}}},
};

/// "seconds: value [ease]"
Track::Key parseKey(Property property, Text text) {
    // In "0.5: 10 20 in" the part after the colon has the words 10, 20 and in. The last names an
    // ease and is taken off, which leaves "10 20" as the value.
    const auto halves = split(text, ":");
    auto words = halves.size() == 2 ? split(halves[1]) : std::vector<Text>{};
    Track::Key key;
    // A lone word is always the value, so a picture may share its name with an ease.
    if (words.size() > 1 && kEases.contains(words.back())) {
        key.ease = kEases.at(words.back());
        words.pop_back();
    }
    if (words.empty()) throw ParseError("a key is \"seconds: value\", not \"" + std::string(text) + '"');
    key.time = parseNumber(halves[0]);

    // The words are views into the same text, so the first one's start and the last one's end span
    // the value with its inner spaces.
    const Text value(words.front().begin(), words.back().end());
    switch (property) {
    case Property::kAt:
    case Property::kMove:
    case Property::kScale:
        key.value = {parsePair(value).x, parsePair(value).y};
        break;
    case Property::kRotation:
    case Property::kOpacity:
        key.value = {parseNumber(value)};
        break;
    case Property::kColor: {
        const Color color = parseColor(value);
        key.value = {color.r * 1.f, color.g * 1.f, color.b * 1.f};
        break;
    }
    case Property::kVisible:
        key.value = {parseBool(value) ? 1.f : 0.f};
        // Any mixed value other than 0 would count as visible, so a given ease is overridden and
        // the state changes in one step.
        key.ease = Ease::kStep;
        break;
    case Property::kPicture:
        key.picture = value;
        break;
    }
    return key;
}

void parseKeys(pugi::xml_node element, NodePlan& plan) {
    // Read ahead of the loop, since it applies to each track of this element wherever it stands
    // among the attributes.
    const bool repeats = parseBool(element.attribute("repeat").as_string("false"));
    for (const pugi::xml_attribute attribute : element.attributes()) {
        if (Text(attribute.name()) == "repeat") continue;
        Track track{.property = choose(kProperties, attribute.name()), .repeats = repeats};
        for (const Text key : split(attribute.value(), ";")) {
            // Blank pieces are skipped, so a semicolon may follow the last key.
            if (!split(key).empty()) track.keys.push_back(parseKey(track.property, key));
        }
        // applyTrack() searches the keys by time and needs at least one. Equal times are allowed,
        // and the later key then takes over from that moment.
        if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, &Track::Key::time)) {
            throw ParseError(std::string(attribute.name()) + " needs keys, in order of time");
        }
        if (track.property == Property::kPicture && plan.kind != Kind::kSprite) {
            throw ParseError("only a sprite can change its picture");
        }
        plan.tracks.push_back(std::move(track));
    }
}

void parseClip(pugi::xml_node element, SceneFile& scene) {
    for (const pugi::xml_attribute attribute : element.attributes()) {
        const Text given = attribute.name();
        // The attributes are read by name below, so a misspelt one would go unnoticed without this
        // loop.
        if (given != "name" && given != "from" && given != "to") refuseName(given);
    }
    const std::string name = element.attribute("name").value();
    const TimeSpan span{parseNumber(element.attribute("from").value()),
                        parseNumber(element.attribute("to").value())};
    if (span.to < span.from) throw ParseError("it ends before it begins");
    if (name.empty() || !scene.clips.emplace(name, span).second)
        throw ParseError("it needs a name of its own");
}

void parseAttributes(pugi::xml_node element, NodePlan& plan, bool isRoot) {
    bool placed = false;
    for (const pugi::xml_attribute attribute : element.attributes()) {
        const Text name = attribute.name();
        // Only the root has these two: path is not used here, and length is read by parseScene()
        // after the children.
        if (isRoot && (name == "path" || name == "length")) continue;
        if (kPlacements.contains(name)) {
            if (std::exchange(placed, true)) throw ParseError("give only one of at, mid, stage and origin");
            plan.placement = kPlacements.at(name);
            plan.position = parsePair(attribute.value());
        } else {
            const Setters& own = kByKind.at(plan.kind);
            // A kind's own setter comes before the common one. A name found in neither is refused
            // by choose().
            choose(own.contains(name) ? own : kCommon, name)(plan, attribute.value());
        }
    }
    // Checked after the loop, because the attributes may come in any order. positionFor() relies
    // on it when it takes the node as a sprite.
    if (plan.placement == Placement::kOrigin && (plan.kind != Kind::kSprite || plan.source.empty())) {
        throw ParseError("only a sprite with a picture has an origin");
    }
    if ((plan.kind == Kind::kParticles || plan.kind == Kind::kEmbed) && plan.source.empty()) {
        throw ParseError("it names no file");
    }
}

/// Runs `parse`, and blames `element` for a value that it cannot read.
template <class Parse>
void blame(pugi::xml_node element, Parse parse) {
    try {
        parse();
    } catch (const ParseError& error) {
        // A SceneError from a nested element is not a ParseError and passes through, so the
        // innermost element keeps the blame.
        throw SceneError(element, "<" + std::string(element.name()) + ">: " + error.what());
    }
}

void parseChildren(pugi::xml_node parent, NodePlan& plan, SceneFile& scene) {
    for (const pugi::xml_node element : parent.children()) {
        if (element.type() != pugi::node_element) {
            // Thrown outside the blame() for this node, so the parent is the element named.
            throw ParseError("stray text \"" + std::string(element.value()) + '"');
        }
        const Text name = element.name();
        blame(element, [&] {
            if ((name == "keys" || name == "clip") && element.first_child())
                throw ParseError("it has no children");
            if (name == "keys") return parseKeys(element, plan);
            if (name == "clip") return parseClip(element, scene);

            // The reference stays valid through the recursion, which adds only to the child's own
            // children.
            NodePlan& child = plan.children.emplace_back();
            child.kind = choose(kKinds, name);
            // Set before the attributes are read, so that they can override the preset.
            if (name == "number") child.style = kNumberStyle;
            parseAttributes(element, child, false);
            parseChildren(element, child, scene);
        });
    }
    // Without a length of its own, the timeline lasts until the latest key: tracks ending at 1.5
    // and 2 seconds give 2. Repeating tracks count too.
    for (const Track& track : plan.tracks) scene.length = std::max(scene.length, track.keys.back().time);
}

}  // namespace

SceneFile parseScene(pugi::xml_node element) {
    SceneFile scene;
    blame(element, [&] {
        if (Text(element.name()) != "scene") throw ParseError("a scene file holds one <scene>");
        parseAttributes(element, scene.root, true);
        parseChildren(element, scene.root, scene);
        // An explicit length replaces the one found from the keys, even when it is shorter, so it
        // must be read after the children.
        if (const pugi::xml_attribute length = element.attribute("length")) {
            scene.length = parseNumber(length.value());
        }
    });
    return scene;
}

}  // namespace tansyfold
