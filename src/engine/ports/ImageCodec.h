#pragma once

#include <string>
#include <string_view>

#include "engine/core/Image.h"

namespace tansyfold {

/// Turns picture files into pixels and back. `decode` may be called from several threads at once.
class ImageCodec {
public:
    static constexpr int kLongestSide = 4096;

    virtual ~ImageCodec() = default;

    /// The pixels of a PNG or JPEG file; empty when the bytes are neither, are damaged or claim to be wider
    /// or higher than `longestSide`.
    virtual Image decode(std::string_view bytes, int longestSide = kLongestSide) = 0;
    /// Whether the whole file was written.
    virtual bool writePng(const Image& image, const std::string& path) = 0;
};

}  // namespace tansyfold
