#pragma once
// The look of one foam-gun skin: the car's foam layer takes its two colours and its texture.
#include "engine/core/Color.h"

#include <memory>

namespace Engine {
class Texture2D;
}

namespace Cars {

struct FoamSkin {
    Engine::Color ColorA{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color ColorB{0.0f, 1.0f, 1.0f, 1.0f};
    std::shared_ptr<Engine::Texture2D> Texture;
};

} // namespace Cars
