#pragma once

#include <filesystem>

/// Where things are on a freedesktop.org system.
namespace tansyfold {

/// The user's folder for the data of programs.
std::filesystem::path dataFolder();
/// The game's own folder in it, where the saved game is kept unless another place is chosen.
std::filesystem::path gameFolder();
/// The user's pictures folder, under whatever name their language gives it.
std::filesystem::path picturesFolder();
/// The resource tree: where it is installed, relative to the executable, or else beside the executable.
/// Throws `StartupError`, which names both places, when neither is there.
std::filesystem::path resourceFolder();

}  // namespace tansyfold
