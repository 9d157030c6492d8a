#include "bakers/Bakers.h"
#include "sound/Mixer.h"

namespace tansyfold {

void bakeSounds(const Asset& asset, Batch& batch) {
    const Source source(asset.file, asset.folder);
    batch.dependOn(source.filesRead());
    Mixer mixer(source);
    for (const pugi::xml_node sound : source.entries("sound")) {
        batch.addCached({source.required(sound, "path"), source.place(sound)}, SOUND_CODE_HASH + toXml(sound),
                        [&] { return mixer.toMp3(sound); });
    }
}

}  // namespace tansyfold
