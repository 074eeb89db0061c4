#pragma once
// Every kind of stage moves the scripted player knows, most particular first; the last plays
// any stage.
#include "app/autoplay/IStageMoves.h"

#include <memory>
#include <vector>

namespace App::Autoplay {

std::vector<std::unique_ptr<IStageMoves>> MakeStageMoves();

} // namespace App::Autoplay
