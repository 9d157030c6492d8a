#include "bakers/Bakers.h"

#include <map>

#include "source/Files.h"
#include "source/SourceError.h"

namespace tansyfold {
namespace {

void copyData(const Asset& asset, Batch& batch) {
    batch.add({asset.file.lexically_relative(asset.folder), asset.file.string() + ":1"},
              files::read(asset.file));
}

const std::map<std::string, void (*)(const Asset&, Batch&)> kBakers = {
    {"art", bakeArt},       {"data", copyData},     {"particles", bakeParticles},
    {"scenes", bakeScenes}, {"sounds", bakeSounds}, {"strings", bakeStrings},
};

}  // namespace

void bake(const std::filesystem::path& file, const std::filesystem::path& assets, Batch& batch) {
    const std::string kind = *file.lexically_proximate(assets).begin();
    const auto baker = kBakers.find(kind);
    if (baker == kBakers.end()) throw SourceError(file.string() + ":1", "nothing is baked from this folder");
    batch.dependOn({file});
    baker->second({file, assets / kind}, batch);
    batch.finish();
}

}  // namespace tansyfold
