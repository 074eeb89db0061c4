/*
 * Writes two shader values, one per wiping side, into the renderer's own material; both setters
 * share one path that does nothing without a renderer or material. Awake starts both at 0.
 */
#include "car/elements/CarFenderMud.h"

#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"

namespace Cars::CarElements {

// The id is looked up on the first call and then kept.
int CarFenderMud::LeftToRightMaskId()
{
    static const int id = Engine::Shader::PropertyToID("LeftToRightMask");
    return id;
}

int CarFenderMud::RightToLeftMaskId()
{
    static const int id = Engine::Shader::PropertyToID("RightToLeftMask");
    return id;
}

void CarFenderMud::Awake()
{
    SetLeftToRightMask(0.0f);
    SetRightToLeftMask(0.0f);
}

void CarFenderMud::SetLeftToRightMask(float t) { SetMask(LeftToRightMaskId(), t); }

void CarFenderMud::SetRightToLeftMask(float t) { SetMask(RightToLeftMaskId(), t); }

// The value goes to the shader as given, with no clamping to 0..1.
void CarFenderMud::SetMask(int id, float t)
{
    if (!_meshRenderer) {
        Engine::Log::Error("The fender mud has no renderer to show it", name());
        return;
    }
    if (auto material = _meshRenderer->material())
        material->SetFloat(id, t);
}

} // namespace Cars::CarElements
