#pragma once

#include <map>

#include "art/Drawing.h"
#include "source/Source.h"

namespace tansyfold {

/// An SVG file of many pictures that share styles and definitions.
class Sheet {
public:
    Sheet(const std::filesystem::path& file, const std::filesystem::path& artFolder);

    const Source& source() const { return source_; }
    std::vector<Drawing> pictures() const;

    /// The sheet's own top-level definitions that can be drawn, for looking at a library.
    std::vector<Drawing> definitions() const;

private:
    void index(pugi::xml_node element, pugi::xml_node picture);
    pugi::xml_node resolve(const std::string& id, pugi::xml_node user, pugi::xml_node picture) const;
    void gather(pugi::xml_node element, pugi::xml_node picture, std::vector<pugi::xml_node>& needed) const;
    std::string standalone(pugi::xml_node element, const std::string& content) const;
    std::optional<SvgBox> boxOf(pugi::xml_node picture) const;

    /// An id inside a picture is that picture's own, so one template can bring it into several.
    struct Definition {
        pugi::xml_node element;
        pugi::xml_node picture;
    };

    Source source_;
    std::vector<pugi::xml_node> styles_;
    std::vector<pugi::xml_node> pictures_;
    std::multimap<std::string, Definition> ids_;
};

}  // namespace tansyfold
