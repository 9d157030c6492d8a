/*
 * Loads XML property lists with pugixml, walks to the root container and has toDictionary() turn
 * each dictionary found there into a map of text.
 */
#include "engine/resources/PropertyList.h"

#include <pugixml.hpp>

namespace tansyfold {
namespace {

Dictionary toDictionary(pugi::xml_node dict) {
    Dictionary entries;
    for (const pugi::xml_node key : dict.children("key")) {
        const pugi::xml_node value = key.next_sibling();
        const std::string_view kind = value.name();
        // A boolean has no text inside it, so the element's own name becomes the value. For a
        // repeated key, emplace() keeps the first value.
        if (kind == "true" || kind == "false") {
            entries.emplace(key.child_value(), kind);
        } else if (kind == "string" || kind == "integer" || kind == "real") {
            entries.emplace(key.child_value(), value.child_value());
        }
    }
    return entries;
}

}  // namespace

Dictionary parseDictionary(std::string_view xml) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size())) return {};
    // In pugixml a missing child is a null node with no children, so another root gives an empty
    // map.
    return toDictionary(document.child("plist").child("dict"));
}

std::vector<Dictionary> parseDictionaries(std::string_view xml) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size())) return {};
    std::vector<Dictionary> all;
    for (const pugi::xml_node dict : document.child("plist").child("array").children("dict")) {
        all.push_back(toDictionary(dict));
    }
    return all;
}

}  // namespace tansyfold
