#pragma once

#include <pugixml.hpp>
#include <stdexcept>

#include "engine/scene/SceneFile.h"

namespace tansyfold {

/// A mistake in a scene file, with the element that holds it.
struct SceneError : std::runtime_error {
    SceneError(pugi::xml_node where, const std::string& what) : std::runtime_error(what), where(where) {}

    pugi::xml_node where;
};

/// Reads a `scene` element whose templates have been expanded. Throws `SceneError`.
/// The pipeline checks sources with it too, so it needs nothing of the engine but core/Parse.
SceneFile parseScene(pugi::xml_node scene);

}  // namespace tansyfold
