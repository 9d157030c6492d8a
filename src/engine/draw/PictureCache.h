#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/draw/Picture.h"

namespace tansyfold {

/// Shares each picture file among all that show it.
class PictureCache {
public:
    std::shared_ptr<Picture> get(const std::string& file) {
        std::shared_ptr<Picture>& picture = pictures_[file];
        if (!picture) picture = std::make_shared<Picture>(file);
        return picture;
    }

    /// Lets go of every picture of at least this area that nothing shows any more.
    void dropUnused(float leastArea = 0) {
        std::erase_if(pictures_, [leastArea](const auto& entry) {
            const Size size = entry.second->size();
            return entry.second.use_count() == 1 && size.width * size.height >= leastArea;
        });
    }

    /// Lets go of the pixels of every size of a picture that the last draw did not ask for. Each is decoded
    /// again when it is asked for.
    void dropLevelsNotDrawnLast() {
        for (const auto& [file, picture] : pictures_) picture->dropLevelsNotDrawnLast();
    }

    std::size_t size() const { return pictures_.size(); }

private:
    std::map<std::string, std::shared_ptr<Picture>> pictures_;
};

}  // namespace tansyfold
