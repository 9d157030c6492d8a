#pragma once

#include <functional>

#include "tree/Manifest.h"

namespace tansyfold {

/// The folder that collects what is baked from one source.
class Batch {
public:
    /// Empties the folder. Costly products are kept in `cache`, which any number of builds may share.
    Batch(std::filesystem::path folder, std::filesystem::path cache);

    void add(const Manifest::Entry& product, std::string_view bytes);

    /// Calls `make` only if nothing was made from the same `recipe` before; the recipe must say everything.
    void addCached(const Manifest::Entry& product, const std::string& recipe,
                   const std::function<std::string()>& make);

    void need(Manifest::Entry entry) { manifest_.needs.push_back(std::move(entry)); }
    void dependOn(const std::vector<std::filesystem::path>& files);

    /// Writes the manifest, and the list of files read for the build system.
    void finish() const;

private:
    std::filesystem::path enter(const Manifest::Entry& product);

    std::filesystem::path folder_;
    std::filesystem::path cache_;
    Manifest manifest_;
    std::vector<std::filesystem::path> inputs_;
};

}  // namespace tansyfold
