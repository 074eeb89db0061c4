#pragma once
// Measures, once per _checkDelay while Active, how much of the foamable surface in the main
// camera's view is covered by foam: the view is rendered twice off-screen at a small size,
// once with the foamable layers and once with the foam layers, and the lit shares compared.
#include "engine/core/Component.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"

#include <memory>

namespace Career {

class NextCameraViewChecker : public Engine::Component {
public:
    static constexpr int TextureHeight = 120;

    void SetLayers(int foamLayerMask, int foamMaskLayerMask)
    {
        _foamLayer = foamLayerMask;
        _foamMaskLayer = foamMaskLayerMask;
    }
    void SetMainCamera(Engine::Camera* camera) { _mainCamera = camera; }
    void SetCheckDelay(float seconds) { _checkDelay = seconds; }

    bool Active() const { return _active; }
    void SetActive(bool active) { _active = active; }
    float Ratio() const { return _ratio; }
    void SetRatio(float ratio) { _ratio = ratio; }

    void Awake() override;
    void Update() override;
    // One measurement now.
    void Measure();

private:
    int _foamLayer = 0;
    int _foamMaskLayer = 0;
    float _checkDelay = 1.0f;
    Engine::Ref<Engine::Camera> _mainCamera;
    bool _active = false;
    float _ratio = 0.0f;
    Engine::Ref<Engine::Camera> _camera;
    std::shared_ptr<Engine::RenderTexture> _surfaceTexture;
    std::shared_ptr<Engine::RenderTexture> _foamTexture;
    float _timer = 0.0f;
};

} // namespace Career
