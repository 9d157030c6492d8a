#pragma once

#include <pugixml.hpp>

#include "engine/widgets/ScrollView.h"
#include "hosts/desktop/overlays/Overlay.h"

namespace tansyfold {

/// A page for grown-ups, English beside Chinese, that scrolls by drag, by its arrows and by the wheel.
class Page : public Overlay {
public:
    /// `name` is one of the pages in host/pages.xml. What they say depends on whether there is a server.
    Page(const std::string& name, bool online);

    /// Positive is towards the end, in design units.
    void scrollBy(float distance);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override { paper_.onTouchCancelled(touch); }

private:
    float hiddenHeight() const { return -paper_.minOffset().y; }
    void placeThumb();

    ScrollView& paper_;
};

}  // namespace tansyfold
