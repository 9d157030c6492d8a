/*
 * Has mpg123 turn a file of any rate or channel count into interleaved stereo floats, a block at a
 * time. A file that fails to open leaves no decoder, and reads then give nothing.
 */
#include "platform/Mp3Stream.h"

#include <mpg123.h>
#include <cstdio>

#include "engine/core/Log.h"

namespace tansyfold {

void Mp3Stream::Close::operator()(mpg123_handle* decoder) const {
    mpg123_delete(decoder);
}

Mp3Stream::Mp3Stream(const std::string& path, bool loop)
    : decoder_(mpg123_new(nullptr, nullptr)), loop_(loop) {
    mpg123_handle* decoder = decoder_.get();
    mpg123_param(decoder, MPG123_ADD_FLAGS, MPG123_GAPLESS | MPG123_QUIET, 0);
    mpg123_param(decoder, MPG123_FORCE_RATE, kRate, 0);
    // With all other formats cleared, the one added next is the only output the decoder may
    // choose.
    mpg123_format_none(decoder);
    mpg123_format(decoder, kRate, MPG123_STEREO, MPG123_ENC_FLOAT_32);
    if (mpg123_open(decoder, path.c_str()) != MPG123_OK ||
        mpg123_getformat(decoder, nullptr, nullptr, nullptr) != MPG123_OK) {
        logError("cannot play " + path);
        decoder_.reset();
    }
}

std::size_t Mp3Stream::read(std::span<float> samples) {
    if (!decoder_) return 0;
    std::size_t filled = decode(samples);
    while (loop_ && filled < samples.size() && mpg123_seek(decoder_.get(), 0, SEEK_SET) == 0) {
        const std::size_t more = decode(samples.subspan(filled));
        // A rewind that yields nothing would otherwise repeat for ever. Rewinding within the block
        // lets a loop go on without a gap.
        if (more == 0) break;
        filled += more;
    }
    return filled;
}

std::size_t Mp3Stream::decode(std::span<float> samples) {
    std::size_t bytes = 0;
    mpg123_read(decoder_.get(), samples.data(), samples.size_bytes(), &bytes);
    return bytes / sizeof(float);
}

}  // namespace tansyfold
