/*
 * Reads, writes and links whole files, and reports most failures as a Mistake or, for bad text, a
 * SourceError with its line.
 */
#include "source/Files.h"

#include <glib.h>
#include <unistd.h>
#include <algorithm>

#include <fstream>
#include <sstream>

#include "source/SourceError.h"

namespace tansyfold::files {

namespace fs = std::filesystem;

std::string read(const fs::path& file) {
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) throw Mistake("cannot read " + file.string());
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

std::string readText(const fs::path& file) {
    std::string text = read(file);
    const char* bad = nullptr;
    if (!g_utf8_validate_len(text.data(), text.size(), &bad)) {
        throw SourceError(placeIn(file, text, bad - text.data()), "this line is not UTF-8");
    }
    return text;
}

std::string placeIn(const fs::path& file, std::string_view text, size_t offset) {
    return file.string() + ":" + std::to_string(1 + std::ranges::count(text.substr(0, offset), '\n'));
}

void write(const fs::path& file, std::string_view bytes) {
    // Made absolute first, because a bare file name has no parent folder.
    fs::create_directories(fs::absolute(file).parent_path());
    // The draft lies in the same folder, so the rename stays on one file system; the process id
    // keeps two processes from sharing a draft.
    const fs::path draft = file.string() + "." + std::to_string(getpid());
    std::ofstream stream(draft, std::ios::binary);
    stream << bytes;
    // Closing flushes the buffer, so a full disk may show only in the check after it.
    stream.close();
    if (!stream) throw Mistake("cannot write " + file.string());
    fs::rename(draft, file);
}

void link(const fs::path& file, const fs::path& name) {
    std::error_code error;
    // Without this, a name that already leads to the file would be removed and made anew.
    if (fs::equivalent(file, name, error)) return;
    fs::create_directories(name.parent_path());
    fs::remove(name);
    fs::create_hard_link(file, name, error);
    if (error) fs::copy_file(file, name);
}

}  // namespace tansyfold::files
