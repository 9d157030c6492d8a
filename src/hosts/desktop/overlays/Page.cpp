/*
 * Builds a scrolling page out of the sections listed in host/pages.xml, and keeps its text,
 * arrows, rail and thumb in step. Arrows, wheel and rail all work by changing the paper's offset,
 * and the thumb is placed from that offset alone. The offset runs from its minimum at the top of
 * the text up to 0 at the end, so adding to it moves on through the page.
 */
#include "hosts/desktop/overlays/Page.h"

#include <algorithm>

#include "engine/Stage.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/resources/Files.h"
#include "hosts/desktop/system/Folders.h"

namespace tansyfold {
namespace {

constexpr float kSectionGap = 18;
/// The share of the paper that an arrow scrolls by, so that the last lines stay in sight.
constexpr float kArrowStep = 0.7f;
constexpr float kArrowSeconds = 0.2f;

/// The text of a page, with the place that it stands for put in.
std::string filledIn(std::string text) {
    constexpr std::string_view kFolder = "{folder}";
    // Only the first "{folder}" in a text is replaced.
    if (const std::size_t at = text.find(kFolder); at != std::string::npos) {
        text.replace(at, kFolder.size(), gameFolder().string());
    }
    return text;
}

/// Fills a section that hangs from its origin, and gives its height.
float fill(Scene& section, pugi::xml_node text) {
    section.child<Sprite>("icon").setPicture(text.attribute("icon").value());
    float height = 0;
    for (const char* language : {"en", "zh"}) {
        const Node& column = section.child(language);
        column.child<Label>("heading").setText(text.child(language).attribute("heading").value());
        Label& body = column.child<Label>("body");
        body.setText(filledIn(text.child_value(language)));
        // Measured after the text is set. Things hang below the origin, so their y is negative: a
        // column at -10 whose body ends at -90 is 100 high. The taller language decides.
        height = std::max(height, -(column.position().y + body.box().y));
    }
    return height + kSectionGap;
}

}  // namespace

// The base class has to load the scene first, because the paper is added to a node of it and takes
// that node's size.
Page::Page(const std::string& name, bool online)
    : Overlay("host/page.csb"),
      paper_(scene().child("paper").add<ScrollView>(scene().child("paper").size())) {
    pugi::xml_document pages;
    pages.load_string(stage().files().read("host/pages.xml").value_or("").c_str());
    // pugixml answers a missing page with an empty node, whose attributes read as "" and which has
    // no sections, so an unknown name gives a blank page and no crash.
    const pugi::xml_node page = pages.document_element().find_child_by_attribute("name", name.c_str());
    scene().child<Label>("title").setText(page.attribute("title").value());

    Node& sections = paper_.content().add<Node>();
    float length = 0;
    for (const pugi::xml_node text : page.children("section")) {
        // Leaves out what is meant for the opposite case: with a server, sections marked "offline"
        // are skipped. A section without the mark is always shown.
        if (text.attribute("when").value() == std::string_view(online ? "offline" : "online")) continue;
        Scene& section = sections.add<Scene>("host/section.csb");
        // Each section starts where the last ended: after heights of 100 and 80, the third goes to
        // -180.
        section.setY(-length);
        section.child("rule").setVisible(length > 0);
        length += fill(section, text);
    }

    // A page that fits is centred, and has nothing to scroll with.
    const float height = std::max(length, paper_.size().height);
    // Text 300 high on paper of 500 starts at (500 + 300) / 2 = 400, which leaves 100 above and
    // below. Longer text has `height` equal to `length` and starts at the very top.
    sections.setY((height + length) / 2);
    paper_.setContentSize({paper_.size().width, height});
    for (const char* control : {"up", "down", "rail"}) scene().child(control).setVisible(hiddenHeight() > 0);
    paper_.setBounces(false);
    paper_.setOnScrolled([this] { placeThumb(); });
    // Opens at the top of the text. The callback is set before, so that this first move can place
    // the thumb as well.
    paper_.setOffset(paper_.minOffset());
}

void Page::placeThumb() {
    // A page that fits has nothing hidden, and the division below would be by zero.
    if (hiddenHeight() <= 0) return;
    const Node& rail = scene().child("rail");
    // With 400 hidden, a rail of 200 and an offset of -100, the thumb stands at 200 * 100 / 400 =
    // 50 from the rail's bottom.
    rail.child("thumb").setY(rail.size().height * -paper_.offset().y / hiddenHeight());
}

void Page::scrollBy(float distance) {
    paper_.setOffset(paper_.offset() + Vec2{0, distance});
}

bool Page::onTouchBegan(const Touch& touch) {
    // The paper's own answer is ignored, since a page takes every touch.
    paper_.onTouchBegan(touch);
    return true;
}

void Page::onTouchMoved(const Touch& touch) {
    paper_.onTouchMoved(touch);
    const Rect rail = scene().child("rail").worldBox();
    // The thumb keeps up with the finger: on a rail of 200 with 400 hidden, 10 downwards scrolls
    // on by 20. Where the touch began is what counts, so the drag goes on when the finger slips
    // off the rail.
    if (rail.contains(touch.start)) scrollBy(-touch.delta().y / rail.height * hiddenHeight());
}

void Page::onTouchEnded(const Touch& touch) {
    paper_.onTouchEnded(touch);
    const Vec2 step{0, kArrowStep * paper_.size().height};
    if (isOn("up", touch)) paper_.scrollTo(paper_.offset() - step, kArrowSeconds);
    if (isOn("down", touch)) paper_.scrollTo(paper_.offset() + step, kArrowSeconds);
    // Comes last, because it may remove this page.
    Overlay::onTouchEnded(touch);
}

}  // namespace tansyfold
