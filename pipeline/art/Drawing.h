#pragma once

#include <optional>
#include <pugixml.hpp>
#include <string>

namespace tansyfold {

/// A rectangle in SVG coordinates: design units, y down.
struct SvgBox {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

/// One picture cut loose from its sheet, with all that it refers to.
struct Drawing {
    std::string path;
    std::string svg;            // the content of an <svg> element
    std::optional<SvgBox> box;  // without one the picture is trimmed to its ink
    bool blank = false;         // meant to show nothing
    pugi::xml_node element;
};

}  // namespace tansyfold
