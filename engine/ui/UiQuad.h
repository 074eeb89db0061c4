#pragma once
// One textured, tinted rectangle a graphic asks to draw, in its rect's local space.
#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/render/Texture.h"

#include <memory>

namespace Engine {

struct UiQuad {
    Rect Position;
    Rect Uv{0.0f, 0.0f, 1.0f, 1.0f};
    Color Tint = Color::white();
    std::shared_ptr<Engine::Texture> MainTexture; // nullptr: plain colour
};

} // namespace Engine
