/*
 * Builds property lists as XML in memory and returns them as text. Both public functions share one
 * frame and differ only in what they put inside the root element.
 */
#include "bakers/PropertyListWriter.h"

#include <pugixml.hpp>
#include <sstream>

namespace tansyfold {
namespace {

// A key and its value are neighbours in a <dict>, so the order of the two calls matters. The map
// is sorted, so equal dictionaries give equal text.
void append(pugi::xml_node parent, const std::map<std::string, std::string>& dictionary) {
    pugi::xml_node dict = parent.append_child("dict");
    for (const auto& [key, value] : dictionary) {
        dict.append_child("key").text() = key.c_str();
        dict.append_child("string").text() = value.c_str();
    }
}

// Makes the document and its <plist>, and leaves the content to the callback.
std::string write(const auto& fill) {
    pugi::xml_document document;
    pugi::xml_node list = document.append_child("plist");
    list.append_attribute("version") = "1.0";
    fill(list);
    std::ostringstream stream;
    document.save(stream);
    return std::move(stream).str();
}

}  // namespace

std::string toPropertyList(const std::map<std::string, std::string>& dictionary) {
    return write([&](pugi::xml_node list) { append(list, dictionary); });
}

std::string toPropertyList(const std::vector<std::map<std::string, std::string>>& dictionaries) {
    return write([&](pugi::xml_node list) {
        const pugi::xml_node array = list.append_child("array");
        for (const auto& dictionary : dictionaries) append(array, dictionary);
    });
}

}  // namespace tansyfold
