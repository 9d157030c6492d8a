/*
 * Chooses how a source is baked by the first folder below the assets, and runs that baker on a
 * batch. The batch gets the source as a dependency first, then whatever the baker adds, and is
 * finished only if nothing threw. Plain data is checked for syntax and copied here.
 */
#include "bakers/Bakers.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <map>

#include "source/Files.h"
#include "source/SourceError.h"
#include "source/XmlFile.h"

namespace tansyfold {
namespace {

void checkJson(const std::filesystem::path& file) {
    const std::string text = files::readText(file);
    // The parsed document is dropped at once; only the result is kept, whose offset is turned into
    // a place in the text.
    const rapidjson::ParseResult result = rapidjson::Document().Parse(text.c_str());
    if (result) return;
    throw SourceError(files::placeIn(file, text, result.Offset()),
                      std::string("bad JSON: ") + rapidjson::GetParseError_En(result.Code()));
}

void copyData(const Asset& asset, Batch& batch) {
    if (asset.file.extension() == ".json") checkJson(asset.file);
    // Made only for what its constructor does with the file. The bytes are copied unchanged
    // afterwards.
    if (asset.file.extension() == ".xml") const XmlFile wellFormed(asset.file);
    batch.add({asset.file.lexically_relative(asset.folder), asset.file.string() + ":1"},
              files::read(asset.file));
}

const std::map<std::string, void (*)(const Asset&, Batch&)> kBakers = {
    {"art", bakeArt},       {"data", copyData},     {"particles", bakeParticles},
    {"scenes", bakeScenes}, {"sounds", bakeSounds}, {"strings", bakeStrings},
};

}  // namespace

void bake(const std::filesystem::path& file, const std::filesystem::path& assets, Batch& batch) {
    // For assets/art/hats/top.svg the path below assets is art/hats/top.svg, so the kind is "art".
    const std::string kind = *file.lexically_proximate(assets).begin();
    const auto baker = kBakers.find(kind);
    if (baker == kBakers.end()) throw SourceError(file.string() + ":1", "nothing is baked from this folder");
    batch.dependOn({file});
    baker->second({file, assets / kind}, batch);
    batch.finish();
}

}  // namespace tansyfold
