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
                        [&] {
                            // Most windows need no more than the half size, which the game decodes in a
                            // quarter of the time.
                            const Bitmap bitmap = paint(drawing);
                            return bitmap.toPng(bitmap.halved().toPng());
                        });
    }
}

}  // namespace tansyfold
