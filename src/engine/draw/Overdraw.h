#pragma once

#include <span>
#include <vector>

#include "engine/draw/Quad.h"

namespace tansyfold {

/// Quads that give the same picture in `viewport` with less work: without the clear parts of pictures and
/// what lies hidden behind opaque ones, and with opaque parts unblended. Both lists are in drawing order.
///
/// Without a graphics card nearly all of a frame's time goes into filling pixels, and a scene of walls,
/// floors and panels would fill each of them several times.
std::vector<Quad> withoutOverdraw(std::span<const Quad> quads, Rect viewport);

}  // namespace tansyfold
