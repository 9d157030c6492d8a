#include "art/Painter.h"
#include "art/Sheet.h"
#include "bakers/Bakers.h"

namespace tansyfold {

void bakeArt(const Asset& asset, Batch& batch) {
    const Sheet sheet(asset.file, asset.folder);
    batch.dependOn(sheet.source().filesRead());
    for (const Drawing& drawing : sheet.pictures()) {
        // The picture's own attributes, its box among them, are part of its SVG.
        batch.addCached({drawing.path, sheet.source().place(drawing.element)}, ART_CODE_HASH + drawing.svg,
                        [&] { return paint(drawing).toPng(); });
    }
}

}  // namespace tansyfold
