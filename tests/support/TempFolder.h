#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tansyfold {

/// A new, empty folder that is removed with everything in it when the test ends.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& path() const { return path_; }
    std::string operator/(std::string_view name) const { return path_ / name; }

    /// Empty when there is no such file.
    std::string read(std::string_view name) const;
    void write(std::string_view name, std::string_view bytes) const;

private:
    std::filesystem::path path_;
};

}  // namespace tansyfold
