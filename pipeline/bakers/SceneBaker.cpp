/*
 * Checks scenes with the engine's parser, notes the resources they name, and adds each scene to
 * the batch as XML. The parser's result is not kept: what is written is the source's element.
 */
#include "bakers/Bakers.h"
#include "engine/scene/SceneParser.h"
#include "source/Source.h"
#include "source/Text.h"

namespace tansyfold {
namespace {

/// The other resources that an element names.
std::vector<std::string> filesOf(pugi::xml_node element) {
    std::vector<std::string> files;
    if (std::string_view(element.name()) == "keys") {
        for (const std::string& key : text::split(element.attribute("picture").value(), ";")) {
            // The key "0.5:eye" gives "eye". Without a colon find() returns npos, and adding one
            // wraps to 0, so the search starts at the front of the key.
            files.push_back(text::split(key.substr(key.find(':') + 1)).at(0));
        }
        return files;
    }
    for (const char* attribute : {"picture", "file", "scene"}) {
        // A missing attribute reads as an empty string, so it is skipped like an empty one.
        if (const char* file = element.attribute(attribute).value(); *file) files.emplace_back(file);
    }
    return files;
}

}  // namespace

void bakeScenes(const Asset& asset, Batch& batch) {
    const Source source(asset.file, asset.folder);
    batch.dependOn(source.filesRead());
    for (const pugi::xml_node scene : source.entries("scene")) {
        try {
            parseScene(scene);
        } catch (const SceneError& error) {
            // The error carries the element it arose at, which gives a closer place than the scene
            // would.
            source.fail(error.where, error.what());
        }
        const std::string path = source.required(scene, "path");
        forEachElement(scene, [&](pugi::xml_node element) {
            if (element.attribute("scene").value() == path) source.fail(element, "the scene embeds itself");
            for (const std::string& file : filesOf(element)) batch.need({file, source.place(element)});
        });
        batch.add({path, source.place(scene)}, toXml(scene));
    }
}

}  // namespace tansyfold
