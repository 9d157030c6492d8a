#include "engine/draw/Overdraw.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/Silhouette.h"

namespace tansyfold {
namespace {

/// The viewport is judged in squares of this many pixels a side.
constexpr float kCell = 8;
/// Cutting up anything smaller costs the device more than it saves.
constexpr float kLeastAreaToCut = 24 * 24;

/// Cells from the first column and row up to, but without, the second.
struct Cells {
    int left, top, right, bottom;
};

/// Neighbouring cells that are drawn alike.
struct Patch {
    Cells cells;
    Cover cover;
};

Rect boundsOf(const Quad& quad) {
    const auto& [a, b, c, d] = quad.corners;
    const auto [left, right] = std::minmax({a.position.x, b.position.x, c.position.x, d.position.x});
    const auto [top, bottom] = std::minmax({a.position.y, b.position.y, c.position.y, d.position.y});
    return {left, top, right - left, bottom - top};
}

bool isUpright(const Quad& quad) {
    const auto& [a, b, c, d] = quad.corners;
    return a.position.y == b.position.y && b.position.x == c.position.x && c.position.y == d.position.y &&
           d.position.x == a.position.x;
}

/// What an upright quad has at a point.
Vertex vertexAt(const Quad& quad, Vec2 point) {
    const Vertex& first = quad.corners[0];
    const Vertex& opposite = quad.corners[2];
    const Vec2 way = point - first.position;
    const Vec2 whole = opposite.position - first.position;
    return {point, first.color, first.uv + (opposite.uv - first.uv) * Vec2{way.x / whole.x, way.y / whole.y}};
}

Cover coverOf(const Quad& quad, Rect area) {
    const Cover cover = quad.silhouette->between(vertexAt(quad, {area.x, area.y}).uv,
                                                 vertexAt(quad, {area.right(), area.top()}).uv);
    const bool seeThrough = quad.corners[0].color.a < 255 || quad.blend == Blend::kAdd;
    return seeThrough ? std::min(cover, Cover::kSome) : cover;
}

/// Adds a stretch of one row, to the patch right above it if that is as wide.
void addStretch(std::vector<Patch>& patches, const Patch& stretch) {
    const auto above = std::ranges::find_if(patches, [&stretch](const Patch& patch) {
        return patch.cells.bottom == stretch.cells.top && patch.cells.left == stretch.cells.left &&
               patch.cells.right == stretch.cells.right && patch.cover == stretch.cover;
    });
    if (above == patches.end()) return patches.push_back(stretch);
    above->cells.bottom = stretch.cells.bottom;
}

/// Is shown quads from the frontmost back, and keeps of each what can still be seen.
class Sieve {
public:
    explicit Sieve(Rect viewport)
        : viewport_(viewport),
          all_(cellsUnder(viewport)),
          hidden_(static_cast<std::size_t>(all_.right) * all_.bottom) {}

    void sift(const Quad& quad) {
        const Rect shown = boundsOf(quad).intersection(quad.clip);
        const float area = shown.width * shown.height;
        if (!(area > 0)) return;
        if (area >= kLeastAreaToCut && quad.silhouette && isUpright(quad)) return cut(quad, shown);
        if (!isHidden(cellsUnder(shown))) kept.push_back(quad);
    }

    std::vector<Quad> kept;

private:
    Cells cellsUnder(Rect area) const {
        const auto before = [](float pixels) { return static_cast<int>(pixels / kCell); };
        const auto after = [](float pixels, float most) {
            return static_cast<int>(std::ceil(std::min(pixels, most) / kCell));
        };
        return {before(area.x - viewport_.x), before(area.y - viewport_.y),
                after(area.right() - viewport_.x, viewport_.width),
                after(area.top() - viewport_.y, viewport_.height)};
    }

    Rect areaOf(Cells cells) const {
        return viewport_.intersection({viewport_.x + cells.left * kCell, viewport_.y + cells.top * kCell,
                                       (cells.right - cells.left) * kCell,
                                       (cells.bottom - cells.top) * kCell});
    }

    bool isHidden(Cells cells) const {
        for (int row = cells.top; row < cells.bottom; ++row) {
            for (int column = cells.left; column < cells.right; ++column) {
                if (!hidden_[row * all_.right + column]) return false;
            }
        }
        return true;
    }

    /// How the quad is to be drawn in one cell, which it hides from all behind it if it fills it.
    Cover claim(const Quad& quad, Rect shown, int column, int row) {
        auto hidden = hidden_[row * all_.right + column];
        if (hidden) return Cover::kNone;
        const Rect cell = areaOf({column, row, column + 1, row + 1});
        const Rect part = cell.intersection(shown);
        const Cover cover = coverOf(quad, part);
        // A sliver that is left over reaches no pixel's centre.
        constexpr float kSliver = 0.25f;
        hidden =
            cover == Cover::kAll && part.width > cell.width - kSliver && part.height > cell.height - kSliver;
        return cover;
    }

    void cut(const Quad& quad, Rect shown) {
        const Cells cells = cellsUnder(shown);
        std::vector<Patch> patches;
        for (int row = cells.top; row < cells.bottom; ++row) {
            Patch stretch{{cells.left, row, cells.left, row + 1}, Cover::kNone};
            for (int column = cells.left; column <= cells.right; ++column) {
                const Cover cover = column < cells.right ? claim(quad, shown, column, row) : Cover::kNone;
                if (cover == stretch.cover) continue;
                stretch.cells.right = column;
                if (stretch.cover != Cover::kNone) addStretch(patches, stretch);
                stretch = {{column, row, column, row + 1}, cover};
            }
        }
        // Those that are blended alike then go to the device together.
        std::ranges::sort(patches, {}, &Patch::cover);
        for (const Patch& patch : patches) keep(quad, areaOf(patch.cells).intersection(shown), patch.cover);
    }

    void keep(const Quad& quad, Rect area, Cover cover) {
        Quad& piece = kept.emplace_back(quad);
        piece.corners = {vertexAt(quad, {area.x, area.y}), vertexAt(quad, {area.right(), area.y}),
                         vertexAt(quad, {area.right(), area.top()}), vertexAt(quad, {area.x, area.top()})};
        if (cover == Cover::kAll) piece.blend = Blend::kReplace;
    }

    Rect viewport_;
    Cells all_;
    std::vector<bool> hidden_;
};

}  // namespace

std::vector<Quad> withoutOverdraw(std::span<const Quad> quads, Rect viewport) {
    Sieve sieve(viewport);
    std::for_each(quads.rbegin(), quads.rend(), [&sieve](const Quad& quad) { sieve.sift(quad); });
    std::ranges::reverse(sieve.kept);
    return std::move(sieve.kept);
}

}  // namespace tansyfold
