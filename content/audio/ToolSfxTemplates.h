#pragma once
// The sound a tool controller's template carries: which tool-sound category its loop plays,
// and the parts that play it (a looping source on the mixer's Tools group, silent while the
// finger is up, and the GenericToolSFX that picks its takes and follows the finger). The
// lamp, the trash can and the hammer have no loop: their sounds are one-shots their stages
// play.
#include "detailing/tools/EToolController.h"
#include "detailing/tools/sfx/ToolsSFXCategory.h"

#include <optional>

namespace Detailing::Tools {
class GenericToolSFX;
} // namespace Detailing::Tools
namespace Engine {
class GameObject;
} // namespace Engine

namespace Content::Audio {

std::optional<Detailing::Tools::ToolsSFXCategory> ToolLoopCategory(Detailing::Tools::EToolController controller);

// Adds the loop to the tool's root object; null for a controller without one. The collection
// comes by injection when the tool is built in the scene.
Detailing::Tools::GenericToolSFX* AddToolSfx(Engine::GameObject& tool, Detailing::Tools::EToolController controller);

} // namespace Content::Audio
