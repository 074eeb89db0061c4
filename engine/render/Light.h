#pragma once
// A directional light: lights every lit surface from the direction its transform faces.
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace Engine {

enum class LightType { Directional };

class Light : public Component {
public:
    LightType type() const { return LightType::Directional; }
    const Color& color() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    float intensity() const { return _intensity; }
    void SetIntensity(float intensity) { _intensity = intensity; }

    // The way the light travels: the transform's forward.
    Vector3 direction() const;

private:
    Color _color = Color::white();
    float _intensity = 1.0f;
};

} // namespace Engine
