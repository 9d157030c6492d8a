/*
 * Merges the batch folders into one tree. Products are linked in from each manifest in turn,
 * whatever no batch made is then removed, and needs are checked last, so that a later batch can
 * meet the need of an earlier one. Mistakes are collected rather than thrown, so one run reports
 * them all.
 */
#include "tree/Assemble.h"

#include <algorithm>
#include <map>
#include <set>

#include "source/Files.h"
#include "source/SourceError.h"
#include "tree/Manifest.h"

namespace tansyfold {
namespace {

namespace fs = std::filesystem;

void removeStrays(const fs::path& tree, const std::map<std::string, std::string>& made) {
    // The whole listing is taken before anything is removed. The iterator names a folder before
    // its contents, so in reverse a folder whose files have all gone is already empty when its
    // turn comes.
    std::vector<fs::directory_entry> entries{fs::recursive_directory_iterator(tree), {}};
    std::ranges::reverse(entries);  // a folder after its files
    for (const fs::directory_entry& entry : entries) {
        const bool stray = entry.is_directory() ? fs::is_empty(entry)
                                                : !made.contains(entry.path().lexically_relative(tree));
        if (stray) fs::remove(entry);
    }
}

}  // namespace

std::vector<std::string> assemble(const std::vector<fs::path>& batchFolders, const fs::path& tree) {
    std::vector<std::string> mistakes;
    const auto report = [&](const Manifest::Entry& entry, const std::string& what) {
        mistakes.emplace_back(SourceError(entry.place, entry.path + what).what());
    };
    std::map<std::string, std::string> made;  // path to place
    std::vector<Manifest::Entry> needs;

    fs::create_directories(tree);
    for (const fs::path& folder : batchFolders) {
        const Manifest manifest = Manifest::load(folder);
        for (size_t i = 0; i < manifest.makes.size(); ++i) {
            const Manifest::Entry& product = manifest.makes[i];
            // The first batch to make a path keeps it; a later one is reported at its own place
            // and not linked.
            const auto [first, isNew] = made.emplace(product.path, product.place);
            if (isNew) {
                files::link(Manifest::productFile(folder, i), tree / product.path);
            } else {
                report(product, " is already defined at " + first->second);
            }
        }
        needs.insert(needs.end(), manifest.needs.begin(), manifest.needs.end());
    }
    removeStrays(tree, made);

    std::set<std::string> missing;
    for (const Manifest::Entry& need : needs) {
        // A missing path is reported once, at the first place that needs it.
        if (!made.contains(need.path) && missing.insert(need.path).second)
            report(need, " is not defined anywhere");
    }
    return mistakes;
}

}  // namespace tansyfold
