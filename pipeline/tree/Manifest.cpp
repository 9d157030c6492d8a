/*
 * Stores a manifest as lines of three fields separated by tabs: the kind, the path and the place.
 * The order of makes must survive saving and loading, because a product's index is its file name.
 */
#include "tree/Manifest.h"

#include "source/Files.h"
#include "source/Text.h"

namespace tansyfold {

Manifest Manifest::load(const std::filesystem::path& batchFolder) {
    Manifest manifest;
    for (const std::string& line : text::split(files::read(batchFolder / "manifest"), "\n")) {
        // A line with fewer than three fields makes at() throw.
        const std::vector<std::string> fields = text::split(line, "\t");
        (fields.at(0) == "makes" ? manifest.makes : manifest.needs).push_back({fields.at(1), fields.at(2)});
    }
    return manifest;
}

void Manifest::save(const std::filesystem::path& batchFolder) const {
    std::string text;
    for (const Entry& entry : makes) text += "makes\t" + entry.path + "\t" + entry.place + "\n";
    for (const Entry& entry : needs) text += "needs\t" + entry.path + "\t" + entry.place + "\n";
    files::write(batchFolder / "manifest", text);
}

std::filesystem::path Manifest::productFile(const std::filesystem::path& batchFolder, size_t index) {
    return batchFolder / std::to_string(index);
}

}  // namespace tansyfold
