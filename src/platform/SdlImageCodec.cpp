/*
 * Decodes PNG and JPEG bytes into RGBA images and encodes images as PNG files. Decoding first
 * reads the width and height from the header bytes and gives an empty image when either is zero or
 * too long, so no decoder sets aside memory for such a picture. JPEGs are then decoded one at a
 * time under a lock, while PNGs need none.
 */
#include "platform/SdlImageCodec.h"

#include <SDL_image.h>
#include <png.h>
#include <fstream>

#include "platform/BigEndian.h"
#include "platform/Owned.h"
#include "platform/PlainPng.h"

namespace tansyfold {
namespace {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;
using Stream = Owned<SDL_RWops, SDL_RWclose>;

bool isSaneSize(std::size_t width, std::size_t height, std::size_t longestSide) {
    return width > 0 && height > 0 && std::max(width, height) <= longestSide;
}

bool isSanePng(std::string_view bytes, int longestSide) {
    using namespace std::string_view_literals;
    // The `sv` keeps the zero bytes, at the first of which a plain literal would end. The prefix
    // fills bytes 0 to 15, so the width starts at 16 and the height at 20.
    return bytes.starts_with("\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv) &&
           isSaneSize(bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4), longestSide);
}

bool isSaneJpeg(std::string_view bytes, int longestSide) {
    // The decoder would fill the rest of a file that lacks its end mark with grey.
    if (!bytes.starts_with("\xff\xd8") || bytes.rfind("\xff\xd9") == std::string_view::npos) return false;
    // A segment's length counts its own two bytes but not the marker's, hence the 2 added: a
    // length of 16 at offset 2 leads on to 20.
    for (std::size_t at = 2; bigEndian(bytes, at, 1) == 0xff; at += 2 + bigEndian(bytes, at + 2, 2)) {
        const std::size_t marker = bigEndian(bytes, at + 1, 1);
        const bool startsFrame = marker >= 0xc0 && marker <= 0xc2;
        // After the marker come two bytes of length and one of sample depth, then the height
        // before the width.
        if (startsFrame)
            return isSaneSize(bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2), longestSide);
        // Past any other marker the decoder and this walk could disagree about which frame comes first.
        const bool isTableOrNote = marker == 0xc4 || marker == 0xdb || marker == 0xdd || marker == 0xfe ||
                                   (marker >= 0xe0 && marker <= 0xef);
        if (!isTableOrNote) break;
    }
    return false;
}

/// Straight into the image, where SDL_image would need as much memory again.
Image decodePng(std::string_view bytes) {
    if (std::optional<Image> plain = decodePlainPng(bytes)) return std::move(*plain);
    png_image png{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return {};
    png.format = PNG_FORMAT_RGBA;
    png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    Image image(static_cast<int>(png.width), static_cast<int>(png.height));
    // A stride of 0 means rows without gaps. libpng frees its state when either call fails and
    // after a full read, so no return here has to.
    if (!png_image_finish_read(&png, nullptr, image.pixels().data(), 0, nullptr)) return {};
    return image;
}

Image decodeJpeg(std::string_view bytes) {
    const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    Surface surface(IMG_LoadJPG_RW(stream.get()));
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        // A failed conversion leaves null, which the next check catches.
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) return {};

    Image image(surface->w, surface->h);
    // Copies row by row, since the surface may pad its rows and the image does not.
    SDL_ConvertPixels(surface->w, surface->h, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, image.pixels().data(), surface->w * 4);
    return image;
}

}  // namespace

Image SdlImageCodec::decode(std::string_view bytes, int longestSide) {
    if (isSanePng(bytes, longestSide)) return decodePng(bytes);
    if (!isSaneJpeg(bytes, longestSide)) return {};
    const std::scoped_lock lock(jpegDecoder_);
    return decodeJpeg(bytes);
}

bool SdlImageCodec::writePng(const Image& image, const std::string& path) {
    if (image.empty()) return false;
    // The surface only borrows the image's pixels, and freeing it leaves them alone.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(image.pixels().data()),
                                                             image.width(), image.height(), 32,
                                                             image.width() * 4, SDL_PIXELFORMAT_RGBA32));
    // SDL_image does not notice a full disk, so it encodes into memory, with room for pixels that will not
    // shrink.
    std::string encoded(image.pixels().size_bytes() * 3 / 2 + 1024, '\0');
    const Stream stream(SDL_RWFromMem(encoded.data(), static_cast<int>(encoded.size())));
    if (!surface || IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0) return false;

    std::ofstream file(path, std::ios::binary);
    // Only what was encoded, not the whole buffer with its unused end.
    file.write(encoded.data(), SDL_RWtell(stream.get()));
    // Closing flushes, so a full disk may show only now, before `good` is asked.
    file.close();
    return file.good();
}

}  // namespace tansyfold
