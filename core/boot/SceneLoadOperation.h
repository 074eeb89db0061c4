#pragma once
// The main scene's load: the engine's scene load, whose activation the Bootstrap holds back.
#include "engine/assets/SceneLoadOperation.h"

namespace Core::Boot {

using SceneLoadOperation = Engine::SceneLoadOperation;

} // namespace Core::Boot
