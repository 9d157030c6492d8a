#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace tansyfold {

/// The seeds that a test of chance is played with: `usual` of them, or TANSYFOLD_ROUNDS times as many,
/// counting from TANSYFOLD_SEED.
inline std::vector<std::uint64_t> seeds(int usual = 1) {
    const auto setting = [](const char* name) {
        const char* text = std::getenv(name);
        return text ? std::max(1, std::atoi(text)) : 1;
    };
    std::vector<std::uint64_t> all(usual * setting("TANSYFOLD_ROUNDS"));
    std::ranges::generate(all, [next = setting("TANSYFOLD_SEED")]() mutable { return next++; });
    return all;
}

}  // namespace tansyfold
