#pragma once
// Shows 3D particle systems on top of the UI: a dedicated camera renders them into a texture
// that a UI image displays. The camera runs only while particles can be seen.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/routines/Routine.h"
#include "engine/ui/RawImage.h"

#include <memory>
#include <vector>

namespace UI {

class ParticlesOverUI : public Engine::Component {
public:
    // -- authored (before the component wakes)
    void SetCanvas(Engine::GameObject* canvas) { _canvas = canvas; }
    void SetCamera(Engine::Camera* camera) { _camera = camera; }
    void SetParticleSystems(std::vector<Engine::Ref<Engine::ParticleSystem>> systems) { _particleSystems = std::move(systems); }
    void SetRawImage(Engine::RawImage* image) { _rawImage = image; }
    // 0.1 to 1 of the screen's size.
    void SetRenderTextureScale(float scale);

    void Play();
    void Play(float duration);
    void Stop();
    bool IsPlaying() const;
    const std::shared_ptr<Engine::RenderTexture>& renderTexture() const { return _renderTexture; }

    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Routine Co_StopAfter(float duration);
    Engine::Routine Co_ShutDown();

    Engine::Ref<Engine::GameObject> _canvas;
    Engine::Ref<Engine::Camera> _camera;
    std::vector<Engine::Ref<Engine::ParticleSystem>> _particleSystems;
    Engine::Ref<Engine::RawImage> _rawImage;
    float _renderTextureScale = 1.0f;
    std::shared_ptr<Engine::RenderTexture> _renderTexture;
};

} // namespace UI
