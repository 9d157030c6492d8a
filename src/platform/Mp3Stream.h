#pragma once

#include <memory>
#include <span>
#include <string>

struct mpg123_handle_struct;

namespace tansyfold {

/// An MP3 file decoded as it plays, without the silence that its encoder added at both ends.
class Mp3Stream {
public:
    /// Every file comes out at this rate, in stereo.
    static constexpr int kRate = 44100;
    static constexpr int kChannels = 2;

    /// A file that cannot be read is logged, and has no samples.
    Mp3Stream(const std::string& path, bool loop);

    bool loops() const { return loop_; }
    /// Fills `samples` and returns how many it has; fewer only at the end, which a loop never reaches.
    std::size_t read(std::span<float> samples);

private:
    struct Close {
        void operator()(mpg123_handle_struct* decoder) const;
    };

    std::size_t decode(std::span<float> samples);

    std::unique_ptr<mpg123_handle_struct, Close> decoder_;
    bool loop_;
};

}  // namespace tansyfold
