/*
 * Bakes each particle system of a source into a property list of its attributes. The engine's own
 * parser reads them first, so a bad value fails here with its place, and the pictures it finds are
 * noted as needed.
 */
#include "bakers/Bakers.h"
#include "bakers/PropertyListWriter.h"
#include "engine/core/Parse.h"
#include "engine/particles/ParticleRecipe.h"
#include "source/Source.h"

namespace tansyfold {

void bakeParticles(const Asset& asset, Batch& batch) {
    const Source source(asset.file, asset.folder);
    batch.dependOn(source.filesRead());
    for (const pugi::xml_node system : source.entries("particles")) {
        Dictionary entries;
        for (const pugi::xml_attribute key : system.attributes()) entries[key.name()] = key.value();
        // The path names the resource and is no setting of the system.
        entries.erase("path");
        try {
            const ParticleRecipe recipe = parseParticleRecipe(entries);
            for (const std::string& picture : recipe.pictures) batch.need({picture, source.place(system)});
        } catch (const ParseError& error) {
            source.fail(system, error.what());
        }
        batch.add({source.required(system, "path"), source.place(system)}, toPropertyList(entries));
    }
}

}  // namespace tansyfold
