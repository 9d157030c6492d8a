#pragma once

#include <filesystem>
#include <pugixml.hpp>
#include <string>
#include <vector>

namespace tansyfold {

/// One XML file as it was written, which knows the line of each of its nodes.
class XmlFile {
public:
    explicit XmlFile(std::filesystem::path path);

    const std::filesystem::path& path() const { return path_; }
    pugi::xml_node root() const { return document_.document_element(); }

    /// "file:line".
    std::string place(pugi::xml_node node) const { return placeAt(node.offset_debug()); }

private:
    std::string placeAt(ptrdiff_t offset) const;

    std::filesystem::path path_;
    std::vector<ptrdiff_t> lineStarts_{0};
    pugi::xml_document document_;
};

/// A node and everything below it, as compact XML.
std::string toXml(pugi::xml_node node);

/// Throws a Mistake for an attribute of the element that is not among these words.
void allowOnly(std::string_view attributes, pugi::xml_node element);

/// Calls `visit` for an element and every element below it, parents first.
void forEachElement(pugi::xml_node element, const auto& visit) {
    if (element.type() != pugi::node_element) return;
    visit(element);
    for (const pugi::xml_node child : element) forEachElement(child, visit);
}

}  // namespace tansyfold
