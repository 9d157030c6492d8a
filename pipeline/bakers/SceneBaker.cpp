#include "bakers/Bakers.h"
#include "source/Source.h"

namespace tansyfold {

void bakeScenes(const Asset& asset, Batch& batch) {
    const Source source(asset.file, asset.folder);
    batch.dependOn(source.filesRead());
    for (const pugi::xml_node scene : source.entries("scene")) {
        batch.add({source.required(scene, "path"), source.place(scene)}, toXml(scene));
    }
}

}  // namespace tansyfold
