#pragma once
// Generated art of the level chests: a wooden chest closed and open (plain or golden) and the
// rosette of rays that turns behind it.
#include "engine/ui/Sprite.h"

#include <memory>

namespace Content::ChestArt {

std::shared_ptr<Engine::Sprite> Chest(bool open, bool golden);
std::shared_ptr<Engine::Sprite> Rosette();

} // namespace Content::ChestArt
