#include "bakers/Bakers.h"
#include "source/Source.h"

namespace tansyfold {

void bakeScenes(const Asset& asset, Batch& batch) {
    const Source source(asset.file, asset.folder);
    batch.dependOn(source.filesRead());
    for (const pugi::xml_node scene : source.root()) {
        if (std::string_view(scene.name()) != "scene") source.fail(scene, "only <scene> may stand here");
        batch.add({source.required(scene, "path"), source.place(scene)}, toXml(scene));
    }
}

}  // namespace tansyfold
