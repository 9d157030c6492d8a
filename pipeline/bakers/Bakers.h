#pragma once

#include <filesystem>

#include "tree/Batch.h"

namespace tansyfold {

/// A source file, and the folder of its kind (such as assets/art) in which its includes are found.
struct Asset {
    std::filesystem::path file;
    std::filesystem::path folder;
};

/// Bakes a file below `assets` in the way of the folder it lies in.
void bake(const std::filesystem::path& file, const std::filesystem::path& assets, Batch& batch);

void bakeArt(const Asset& asset, Batch& batch);
void bakeParticles(const Asset& asset, Batch& batch);
void bakeScenes(const Asset& asset, Batch& batch);
void bakeSounds(const Asset& asset, Batch& batch);
void bakeStrings(const Asset& asset, Batch& batch);

}  // namespace tansyfold
