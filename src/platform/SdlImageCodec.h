#pragma once

#include "engine/ports/ImageCodec.h"

namespace tansyfold {

/// Reads PNG and JPEG and writes PNG with SDL_image. A file's size is judged before any of it is decoded.
class SdlImageCodec final : public ImageCodec {
public:
    /// No picture may be wider or higher than this.
    static constexpr int kLongestSide = 4096;

    Image decode(std::string_view bytes) override;
    bool writePng(const Image& image, const std::string& path) override;
};

}  // namespace tansyfold
