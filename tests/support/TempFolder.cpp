/*
 * Makes a uniquely named folder in the system's temporary directory, and reads and writes whole
 * files in it as raw bytes.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace tansyfold {

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "tansyfold-XXXXXX";
    // `mkdtemp` replaces the X's in place, so the path is taken from `pattern` afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
    path_ = pattern;
}

TempFolder::~TempFolder() {
    // With an error code `remove_all` reports failure without throwing, which a destructor must
    // not do.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string TempFolder::read(std::string_view name) const {
    std::ostringstream bytes;
    bytes << std::ifstream(path_ / name, std::ios::binary).rdbuf();
    return bytes.str();
}

void TempFolder::write(std::string_view name, std::string_view bytes) const {
    std::filesystem::create_directories((path_ / name).parent_path());
    std::ofstream(path_ / name, std::ios::binary) << bytes;
}

}  // namespace tansyfold
