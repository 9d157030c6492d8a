/*
 * Reads and parses an XML file, and turns byte offsets into line numbers for messages. The line
 * starts are collected before parsing, so that a parse error can already be given its line.
 */
#include "source/XmlFile.h"

#include <fmt/format.h>
#include <algorithm>
#include <sstream>

#include "source/Files.h"
#include "source/SourceError.h"
#include "source/Text.h"

namespace tansyfold {

XmlFile::XmlFile(std::filesystem::path path) : path_(std::move(path)) {
    const std::string text = files::readText(path_);
    for (ptrdiff_t i = 0; i < std::ssize(text); ++i) {
        if (text[i] == '\n') lineStarts_.push_back(i + 1);
    }
    const pugi::xml_parse_result result = document_.load_buffer(text.data(), text.size());
    if (!result) throw SourceError(placeAt(result.offset), std::string("bad XML: ") + result.description());

    // The parser lets a repeated attribute through, and one of the two would silently lose.
    forEachElement(root(), [this](pugi::xml_node element) {
        for (const pugi::xml_attribute attribute : element.attributes()) {
            // Looking up by name finds the first attribute, so a second one of that name is not
            // equal to what is found.
            if (element.attribute(attribute.name()) == attribute) continue;
            throw SourceError(place(element),
                              std::string("bad XML: '") + attribute.name() + "' is given twice");
        }
    });
}

std::string XmlFile::placeAt(ptrdiff_t offset) const {
    const auto line = std::ranges::upper_bound(lineStarts_, offset) - lineStarts_.begin();
    return path_.string() + ":" + std::to_string(line);
}

void allowOnly(std::string_view attributes, pugi::xml_node element) {
    // An empty list allows no attributes at all.
    const std::vector<std::string> names = text::split(attributes);
    for (const pugi::xml_attribute attribute : element.attributes()) {
        if (std::ranges::count(names, attribute.name())) continue;
        throw Mistake(fmt::format("<{}> has no '{}'", element.name(), attribute.name()));
    }
}

std::string toXml(pugi::xml_node node) {
    std::ostringstream stream;
    // The raw format adds no indentation or line breaks.
    node.print(stream, "", pugi::format_raw);
    return std::move(stream).str();
}

}  // namespace tansyfold
