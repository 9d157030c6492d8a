/*
 * Paints the main layer into a picture, writes it to a file and then tells the host what to do
 * with it. printScreen comes first, since without its render target there is nothing to write.
 */
#include "game/services/screenshot/PrintScreenManager.h"

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "game/services/SDKManager.h"
#include "game/shell/MainLayer.h"

namespace tansyfold {

std::shared_ptr<Picture> PrintScreenManager::printScreen() {
    // A new picture has to be written again, even if the last one was saved.
    isSaved_ = false;
    const Size window = stage().windowSize();
    if (!printTexture_) {
        printTexture_ =
            makeNode<RenderTarget>(static_cast<int>(window.width), static_cast<int>(window.height));
    }
    printTexture_->clear();
    printTexture_->paint(MainLayer::getInstance());
    return printTexture_->snapshot();
}

void PrintScreenManager::beginSavePrintScreen(HostCall saveType) {
    saveType_ = saveType;
    // A picture already written is handed over again without a second write. A failed write leaves
    // the flag false, so the next call tries again.
    if (!isSaved_ && !writePicture()) return;
    isSaved_ = true;
    stage().root().run(wait(0.3f) >> call([this] { savePrintScreening(); }));
}

void PrintScreenManager::savePrintScreening() const {
    SDKManager::getInstance().callHost(saveType_);
}

/// False when there is nothing to hand over. A host that names no file at all is left to its own devices.
bool PrintScreenManager::writePicture() {
    const std::optional<std::string> path = SDKManager::getInstance().callHost(HostCall::kGetSDPictures);
    if (!path) return true;
    if (path->empty() || !printTexture_) return false;
    if (printTexture_->writePng(*path)) return true;
    logWarning("cannot write the picture " + *path);
    return false;
}

}  // namespace tansyfold
