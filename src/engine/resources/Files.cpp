/*
 * Finds a resource by trying the folders in order under one root, then reads up to a given number
 * of its bytes.
 */
#include "engine/resources/Files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"

namespace tansyfold {

std::optional<std::string> Files::search(const std::string& name) const {
    for (const std::string& folder : folders_) {
        // The first folder that has the file wins. No slash is put between folder and name, so a
        // folder must bring its own.
        std::string path = root_ + '/' + folder + name;
        // Taking an error code keeps a failed lookup from throwing; the search just goes on.
        std::error_code ignored;
        if (std::filesystem::is_regular_file(path, ignored)) return path;
    }
    return std::nullopt;
}

std::optional<std::string> Files::locate(const std::string& name) const {
    std::optional<std::string> path = search(name);
    if (!path) logError("missing resource \"" + name + '"');
    return path;
}

std::optional<std::string> Files::read(const std::string& name, std::size_t most) const {
    const std::optional<std::string> path = locate(name);
    if (!path) return std::nullopt;

    // Opening at the end makes `tellg` give the file's size.
    std::ifstream file(*path, std::ios::binary | std::ios::ate);
    std::string bytes(file ? std::min(static_cast<std::size_t>(file.tellg()), most) : 0, '\0');
    // A read that comes up short fails too, so partial bytes are not returned.
    if (file.seekg(0).read(bytes.data(), std::ssize(bytes))) return bytes;
    logError("cannot read resource \"" + name + '"');
    return std::nullopt;
}

}  // namespace tansyfold
