#pragma once

#include <cstdint>

namespace tansyfold {

/// A small generator that gives the same numbers for the same seed on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// A whole number from 0 to `count` - 1; 0 when there is nothing to choose from.
    int below(int count) { return count > 0 ? static_cast<int>(next() % static_cast<unsigned>(count)) : 0; }
    float between(float least, float most) { return least + (most - least) * (next() / 4294967296.f); }

private:
    std::uint32_t next() {
        std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
        z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
        return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
    }

    std::uint64_t state_;
};

}  // namespace tansyfold
