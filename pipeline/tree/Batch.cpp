/*
 * Collects the products of one source in a folder, as numbered files next to a manifest. Each
 * product goes through enter, which checks its path and assigns its number, and finish then writes
 * the lists. Until finish runs the folder has no manifest, since the constructor removed what was
 * there.
 */
#include "tree/Batch.h"

#include <glib.h>

#include <memory>

#include "source/Files.h"
#include "source/SourceError.h"

namespace tansyfold {
namespace {

namespace fs = std::filesystem;

std::string fingerprint(const std::string& text) {
    // GLib hands over the string, so it must be released with g_free.
    const std::unique_ptr<char, decltype(&g_free)> digest(
        g_compute_checksum_for_string(G_CHECKSUM_SHA1, text.data(), std::ssize(text)), g_free);
    return digest.get();
}

std::string escapedForMake(const fs::path& file) {
    std::string escaped;
    for (const char letter : fs::absolute(file).string()) {
        if (letter == ' ' || letter == '#') escaped += '\\';
        escaped += letter;
    }
    return escaped;
}

}  // namespace

Batch::Batch(fs::path folder, fs::path cache) : folder_(std::move(folder)), cache_(std::move(cache)) {
    fs::remove_all(folder_);
}

fs::path Batch::enter(const Manifest::Entry& product) {
    const fs::path path = product.path;
    // "./a.png" and "a//b.png" fail because normalizing changes them. "../a.png" is already
    // normal, so it needs the check for leading dots.
    if (path.is_absolute() || !path.has_extension() || path.lexically_normal().string() != product.path ||
        product.path.starts_with("..")) {
        throw SourceError(product.place, "'" + product.path + "' is not a path such as folder/name.ext");
    }
    manifest_.makes.push_back(product);
    return Manifest::productFile(folder_, manifest_.makes.size() - 1);
}

void Batch::add(const Manifest::Entry& product, std::string_view bytes) {
    files::write(enter(product), bytes);
}

void Batch::addCached(const Manifest::Entry& product, const std::string& recipe,
                      const std::function<std::string()>& make) {
    const fs::path file = enter(product);
    const fs::path kept = cache_ / fingerprint(recipe);
    try {
        // The product is made before write is called, so a failing make leaves nothing in the
        // cache.
        if (!exists(kept)) files::write(kept, make());
    } catch (const Mistake& mistake) {
        throw SourceError(product.place, mistake.what());
    }
    files::link(kept, file);
}

void Batch::dependOn(const std::vector<fs::path>& files) {
    inputs_.insert(inputs_.end(), files.begin(), files.end());
}

void Batch::finish() const {
    std::string rule = escapedForMake(folder_ / "manifest") + ":";
    for (const fs::path& input : inputs_) rule += " " + escapedForMake(input);
    files::write(folder_ / "inputs.d", rule + "\n");
    // Saved last, so that by the time there is a manifest, inputs.d has been written.
    manifest_.save(folder_);
}

}  // namespace tansyfold
