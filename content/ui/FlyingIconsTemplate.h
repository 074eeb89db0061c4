#pragma once
#include "engine/di/Template.h"

#include <string>

namespace Content {

// The flying reward icons of one kind ("gold", "premium", "exp" or "likes"): an overlay canvas
// of their own and the pool of icons drawn on it.
Engine::Template FlyingIconsTemplate(const std::string& id);

} // namespace Content
