#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tansyfold::files {

std::string read(const std::filesystem::path& file);
/// The same for a source, which must be UTF-8.
std::string readText(const std::filesystem::path& file);
/// The "file:line" of the byte at `offset` of a file's text.
std::string placeIn(const std::filesystem::path& file, std::string_view text, size_t offset);

/// Makes the folders it needs. Nobody ever sees the file half written.
void write(const std::filesystem::path& file, std::string_view bytes);

/// Gives a file a second name, replacing what had that name; copies where the disk has no hard links.
void link(const std::filesystem::path& file, const std::filesystem::path& name);

}  // namespace tansyfold::files
