#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tansyfold {

/// What one source makes for the resource tree, and what it needs other sources to make.
struct Manifest {
    struct Entry {
        std::string path;   // in the resource tree
        std::string place;  // "file:line"
    };

    std::vector<Entry> makes;
    std::vector<Entry> needs;

    static Manifest load(const std::filesystem::path& batchFolder);
    void save(const std::filesystem::path& batchFolder) const;

    /// Where the file for `makes[index]` waits until the tree is assembled.
    static std::filesystem::path productFile(const std::filesystem::path& batchFolder, size_t index);
};

}  // namespace tansyfold
