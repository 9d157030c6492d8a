#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace tansyfold {

/// The number that `count` bytes from `at` make, the first the highest; bytes past the end count for nothing.
inline std::size_t bigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    std::size_t value = 0;
    for (const unsigned char byte : bytes.substr(std::min(at, bytes.size()), count))
        value = value << 8 | byte;
    return value;
}

}  // namespace tansyfold
