/*
 * Keeps a list of foam masks and fades a given mask towards its clear colour. Awake must run
 * first, since PerformFadeOut does nothing without the material; it does not consult the list.
 */
#include "car/CarFoamFadeOutController.h"

#include <algorithm>

namespace Cars {

void CarFoamFadeOutController::Awake()
{
    _material = std::make_shared<Engine::Material>(_foamFadeOutShader);
    _material->SetName("FoamFadeOut");
    _material->SetFloat(FadeAmountProperty, 0.25f);
}

void CarFoamFadeOutController::Register(Engine::PaintableTexture* texture)
{
    _textures.emplace_back(texture);
    _currentIndex = 0;
}

void CarFoamFadeOutController::Unregister(Engine::PaintableTexture* texture)
{
    // An unknown texture is ignored.
    const auto found = std::find_if(_textures.begin(), _textures.end(), [texture](const auto& entry) { return entry.get() == texture; });
    if (found != _textures.end())
        _textures.erase(found);
}

void CarFoamFadeOutController::PerformFadeOut(Engine::PaintableTexture& texture)
{
    if (!texture.activated() || !_material)
        return;
    // Painting is done on the CPU: the fade is the same pass over the texels, in place.
    const float amount = std::clamp(_material->GetFloat(FadeAmountProperty), 0.0f, 1.0f);
    const Engine::Color32 clear(texture.ClearColor);
    // Each call covers a share of the remaining distance: at 0.25, a channel of 200 with clear 0
    // becomes 150, then about 112.
    for (Engine::Color32& texel : texture.BeginPaint(false))
        texel = Engine::Color32::Lerp(texel, clear, amount);
    texture.EndPaint(false);
}

} // namespace Cars
