#pragma once
// Developer tool: every frame previews a decal on the car body's paint group at this object's
// place and rotation (nothing is painted for good).
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <memory>

namespace Engine {
class DecalPainter;
class Texture2D;
} // namespace Engine

namespace Core::DevTools {

class PaintDecalTest : public Engine::Component {
public:
    static constexpr int BodyPaintGroup = 6;

    Engine::Ref<Engine::DecalPainter> Painter;
    std::shared_ptr<Engine::Texture2D> Texture;

    void Update() override;
    int lastTexels() const { return _lastTexels; }

private:
    int _lastTexels = 0;
};

} // namespace Core::DevTools
