/*
 * Splits a sheet into drawings that can be rendered without it. The constructor walks the tree
 * once, checks the element names and records pictures, shared styles and ids. Later, each
 * drawing's references are followed through that index, and whatever lies outside the drawing is
 * copied into a <defs> block before its content. Elements are handles into the source's document,
 * so a Drawing's element is of use only while the sheet lives.
 */
#include "art/Sheet.h"

#include <algorithm>
#include <set>

#include "source/Text.h"

namespace tansyfold {
namespace {

// Decides two things: which names a sheet may use, and which definitions can be shown by
// themselves.
const std::set<std::string_view> kDrawable = {"g",    "use",     "symbol",   "path", "rect", "circle",
                                              "line", "ellipse", "polyline", "text", "svg",  "polygon"};

/// With those, all that a sheet may hold but filter primitives ("fe..."). The renderer skips any other in
/// silence.
const std::set<std::string_view> kUndrawn = {
    "picture", "defs",           "style",          "clipPath", "mask",  "pattern", "marker",
    "filter",  "linearGradient", "radialGradient", "stop",     "tspan", "title",   "desc"};

void findUrls(std::string_view text, std::vector<std::string>& ids) {
    for (size_t at = text.find("url("); at != std::string_view::npos; at = text.find("url(", at + 1)) {
        // In "url(#glow)" the ')' is at 9, so 9 - 0 - 4 = 5 characters remain, "#glow", and the
        // split leaves "glow". An empty url() gives an empty id, which is never indexed, so
        // resolve() reports it.
        const auto words = text::split(text.substr(at + 4, text.find(')', at) - at - 4), "#'\"");
        ids.push_back(words.empty() ? "" : words.front());
    }
}

std::vector<std::string> referencesOf(pugi::xml_node element) {
    std::vector<std::string> ids;
    for (const pugi::xml_attribute attribute : element.attributes()) {
        const std::string_view value = attribute.value();
        // Matches both href and xlink:href.
        if (std::string_view(attribute.name()).ends_with("href")) {
            // Without its '#' a reference draws nothing, so it must not pass for the id.
            ids.push_back(value.starts_with('#') ? std::string(value.substr(1))
                                                 : std::string(value) + " (no #)");
        }
        findUrls(value, ids);
    }
    // The text inside an element counts too, as the CSS of a <style> can hold url().
    findUrls(element.child_value(), ids);
    return ids;
}

}  // namespace

Sheet::Sheet(const std::filesystem::path& file, const std::filesystem::path& artFolder)
    : source_(file, artFolder, "lib/style.svg") {
    index(source_.root(), {});
}

// Walks the tree depth first. The picture is null outside of pictures, and is handed down so that
// each id is stored with the picture around it.
void Sheet::index(pugi::xml_node element, pugi::xml_node picture) {
    const std::string_view name = element.name();
    const bool known = kDrawable.contains(name) || kUndrawn.contains(name) || name.starts_with("fe");
    // Text nodes have no name and would count as unknown, hence the test of the type.
    if (!known && element.type() == pugi::node_element && element != source_.root()) {
        source_.fail(element, "<" + std::string(name) + "> is not an element that can be drawn with");
    }
    if (name == "picture") {
        if (element.parent() != source_.root()) source_.fail(element, "a <picture> stands directly in <svg>");
        picture = pictures_.emplace_back(element);
    }
    // A style inside a picture is not shared; it travels with that picture's own content.
    if (name == "style" && !picture) styles_.push_back(element);
    if (const std::string id = element.attribute("id").value(); !id.empty()) {
        for (auto [other, end] = ids_.equal_range(id); other != end; ++other) {
            // An id may repeat only between different pictures. Two pictures may each have a
            // "hat", but a "hat" outside of pictures rules out any other.
            if (picture && other->second.picture && picture != other->second.picture) continue;
            source_.fail(element,
                         "id '" + id + "' is already used at " + source_.place(other->second.element));
        }
        ids_.insert({id, {element, picture}});
    }
    for (const pugi::xml_node child : element) index(child, picture);
}

pugi::xml_node Sheet::resolve(const std::string& id, pugi::xml_node user, pugi::xml_node picture) const {
    const auto [first, end] = ids_.equal_range(id);
    if (first == end) source_.fail(user, "unknown id '" + id + "'");
    // A single definition serves every user, even if it lies in another picture.
    if (std::next(first) == end) return first->second.element;
    // index() lets an id occur once in each picture, so at most one entry can match. For
    // definitions() the element passed as the picture is no picture, so an id with several owners
    // fails here.
    const auto own =
        std::find_if(first, end, [&](const auto& entry) { return entry.second.picture == picture; });
    if (own == end) source_.fail(user, "id '" + id + "' is defined in several other pictures");
    return own->second.element;
}

void Sheet::gather(pugi::xml_node element, pugi::xml_node picture,
                   std::vector<pugi::xml_node>& needed) const {
    forEachElement(element, [&](pugi::xml_node user) {
        for (const std::string& id : referencesOf(user)) {
            const pugi::xml_node target = resolve(id, user, picture);
            if (std::ranges::count(needed, target)) continue;
            // Noted before its own references are followed, so that definitions that refer to each
            // other in a circle do not recurse forever.
            needed.push_back(target);
            gather(target, picture, needed);
        }
    });
}

std::string Sheet::standalone(pugi::xml_node element, const std::string& content) const {
    std::vector<pugi::xml_node> needed = styles_;
    // Shared styles go into every drawing, so what they refer to must come along as well.
    for (const pugi::xml_node style : styles_) gather(style, element, needed);
    gather(element, element, needed);

    std::string svg = "<defs>";
    for (const pugi::xml_node definition : needed) {
        // Climbs from the definition towards the root. If it meets the element, the definition is
        // already part of the content, and a second copy would repeat its id. Otherwise top ends
        // as null and the definition is added.
        pugi::xml_node top = definition;
        while (top && top != element) top = top.parent();
        if (!top) svg += toXml(definition);
    }
    return svg + "</defs>" + content;
}

std::optional<SvgBox> Sheet::boxOf(pugi::xml_node picture) const {
    // No box is not a mistake: it makes paint() trim the picture to its ink.
    if (!picture.attribute("box")) return std::nullopt;
    std::vector<double> numbers;
    for (const std::string& word : text::split(picture.attribute("box").value(), " ,")) {
        const auto number = text::toNumber(word);
        if (!number) source_.fail(picture, "'" + word + "' in the box is not a number");
        numbers.push_back(*number);
    }
    if (numbers.size() != 4 || numbers[2] <= 0 || numbers[3] <= 0) {
        source_.fail(picture, "a box is \"x y width height\"");
    }
    return SvgBox{numbers[0], numbers[1], numbers[2], numbers[3]};
}

std::vector<Drawing> Sheet::pictures() const {
    std::vector<Drawing> drawings;
    for (const pugi::xml_node picture : pictures_) {
        pugi::xml_document scratch;
        // The renaming is done on a copy, which leaves the source's tree as it was for messages
        // and for other drawings. As a <g> the picture is something that the renderer draws.
        pugi::xml_node group = scratch.append_copy(picture);
        group.set_name("g");
        // The SVG is part of the cache key in bakeArt(), and without its path a renamed picture
        // keeps the same content.
        group.remove_attribute("path");
        drawings.push_back({.path = source_.required(picture, "path"),
                            .svg = standalone(picture, toXml(group)),
                            .box = boxOf(picture),
                            .blank = picture.attribute("blank").as_bool(),
                            .element = picture});
    }
    return drawings;
}

std::vector<Drawing> Sheet::definitions() const {
    std::vector<Drawing> drawings;
    for (const pugi::xml_node defs : source_.root().children("defs")) {
        for (const pugi::xml_node element : defs) {
            const std::string id = element.attribute("id").value();
            if (id.empty() || !kDrawable.contains(element.name()) || source_.isIncluded(element)) continue;
            // Content of <defs> is not drawn by itself, so a <use> brings it onto the page. That
            // needs an id, which is why elements without one are passed over.
            const std::string content = "<defs>" + toXml(element) + "</defs><use href=\"#" + id + "\"/>";
            drawings.push_back({.path = "#" + id, .svg = standalone(element, content), .element = element});
        }
    }
    return drawings;
}

}  // namespace tansyfold
