#pragma once
// A service that fades a foam layer's mask: every texel moves part of the way back to the
// mask's clear colour through the fade material. Foam layers unregister their mask when they
// go; nothing asks for a fade-out yet.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/render/Material.h"

#include <memory>
#include <string>
#include <vector>

namespace Cars {

class CarFoamFadeOutController : public Engine::Component {
public:
    static constexpr const char* FadeAmountProperty = "_FadeAmount";

    // -- authored
    void SetFoamFadeOutShader(std::string shader) { _foamFadeOutShader = std::move(shader); }
    void SetDelayBetweenOperations(float seconds) { _delayBetweenOperations = seconds; }

    void Register(Engine::PaintableTexture* texture);
    // Removes the first occurrence.
    void Unregister(Engine::PaintableTexture* texture);
    void PerformFadeOut(Engine::PaintableTexture& texture);

    int RegisteredCount() const { return static_cast<int>(_textures.size()); }
    const std::shared_ptr<Engine::Material>& material() const { return _material; }

    void Awake() override;

private:
    std::string _foamFadeOutShader = "FoamFadeOut";
    float _delayBetweenOperations = 0.07f;
    std::shared_ptr<Engine::Material> _material;
    std::vector<Engine::Ref<Engine::PaintableTexture>> _textures;
    int _currentIndex = 0;
    float _timer = 0.0f;
};

} // namespace Cars
