#pragma once

#include <mutex>

#include "engine/ports/ImageCodec.h"

namespace tansyfold {

/// Reads PNG and JPEG and writes PNG with SDL_image. A file's size is judged before any of it is decoded.
class SdlImageCodec final : public ImageCodec {
public:
    Image decode(std::string_view bytes, int longestSide = kLongestSide) override;
    bool writePng(const Image& image, const std::string& path) override;

private:
    /// SDL_image counts its users of the JPEG decoder without a lock.
    std::mutex jpegDecoder_;
};

}  // namespace tansyfold
