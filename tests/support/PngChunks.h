#pragma once

#include <libdeflate.h>
#include <cstdint>
#include <string>

/// The pieces of a PNG file, for tests that lay one out by hand.
namespace tansyfold {

/// A number as a PNG file writes it, most significant byte first.
inline std::string bigEndian(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

/// A chunk of `type`, with its length before it and its check after it.
inline std::string chunk(const std::string& type, const std::string& data) {
    const std::string checked = type + data;
    return bigEndian(static_cast<std::uint32_t>(data.size())) + checked +
           bigEndian(libdeflate_crc32(0, checked.data(), checked.size()));
}

}  // namespace tansyfold
