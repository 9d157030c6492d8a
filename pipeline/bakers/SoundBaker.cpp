/*
 * Arranges each sound of a source as MP3 through one shared arranger, with the batch's cache in
 * between.
 */
#include "bakers/Bakers.h"
#include "sound/Arranger.h"

namespace tansyfold {

void bakeSounds(const Asset& asset, Batch& batch) {
    const Source source(asset.file, asset.folder);
    batch.dependOn(source.filesRead());
    Arranger arranger(source);
    for (const pugi::xml_node sound : source.entries("sound")) {
        // The key changes with the sound's XML or the code hash.
        batch.addCached({source.required(sound, "path"), source.place(sound)}, SOUND_CODE_HASH + toXml(sound),
                        [&] { return arranger.toMp3(sound); });
    }
}

}  // namespace tansyfold
