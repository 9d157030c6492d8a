/*
 * Runs the real baking steps in a temporary folder. Sources go to assets/, build() bakes each one
 * into its own batch under batches/ and joins the batches into tree/, and resource() reads from
 * there. Batches and cache stay until the Bakery goes, so a second build() is a rebuild.
 */
#pragma once

#include <set>

#include "bakers/Bakers.h"
#include "support/TempFolder.h"
#include "tree/Assemble.h"

namespace tansyfold {

/// A tiny project whose sources a test writes, and which is baked as the build does it.
class Bakery {
public:
    Bakery() { write("art/lib/style.svg", "<svg><style>.red { fill: #f00 }</style></svg>"); }

    void write(const std::string& source, const std::string& text) {
        std::filesystem::create_directories((assets() / source).parent_path());
        folder_.write("assets/" + source, text);
        // Files under a lib folder are stored but never baked by themselves; they matter only
        // through the sources that use them.
        if (source.find("/lib/") == std::string::npos) sources_.insert(source);
    }
    // Only takes the source off the list. Its file stays in assets/, but the next build passes it
    // over.
    void remove(const std::string& source) { sources_.erase(source); }

    /// The first mistake, with file names relative to assets/; empty when all is well.
    std::string build() const {
        std::string mistake;
        try {
            std::vector<std::filesystem::path> batches;
            // The set is sorted, so art comes before scenes, and the first exception ends the
            // round. Which mistake is reported therefore does not depend on the order of writing.
            for (const std::string& source : sources_) {
                Batch batch(batches.emplace_back(folder_ / ("batches/" + source)), folder_ / "cache");
                bake(assets() / source, assets(), batch);
            }
            if (const auto mistakes = assemble(batches, folder_ / "tree"); !mistakes.empty())
                mistake = mistakes[0];
        } catch (const std::exception& error) {
            mistake = error.what();
        }
        const std::string prefix = assets().string() + "/";
        // Removes every occurrence, because one message may name two files.
        for (size_t at = 0; (at = mistake.find(prefix)) != std::string::npos;)
            mistake.erase(at, prefix.size());
        return mistake;
    }

    std::string resource(const std::string& path) const { return folder_.read("tree/" + path); }
    const TempFolder& folder() const { return folder_; }

private:
    std::filesystem::path assets() const { return folder_ / "assets"; }

    TempFolder folder_;
    std::set<std::string> sources_;
};

}  // namespace tansyfold
