#pragma once
// The preview renderer: its own camera and light on a layer of their own. It draws one request
// at a time over four frames (instantiate, place, render, read back). An asset that does not
// come within the time limit completes as failed, so the requests behind it are served.
#include "engine/core/Bounds.h"
#include "engine/core/Component.h"
#include "engine/routines/Routine.h"
#include "ui/gameplay/PreviewGenerationHandle.h"

#include <functional>
#include <memory>

namespace Engine {
class Camera;
class Light;
class Transform;
} // namespace Engine

namespace UI {

class PreviewGenerator;

class PreviewGeneratorController : public Engine::Component {
public:
    using CompletionCallback = std::function<void(const std::shared_ptr<PreviewGenerationHandle>&)>;
    static constexpr float InstantiateTimeoutSeconds = 5.0f;

    void SetParts(Engine::Camera* camera, Engine::Light* light, int layerIndex);
    void SetPreviewGenerator(PreviewGenerator* generator);

    void OnEnable() override;

    void Generate(std::shared_ptr<PreviewGenerationHandle> handle, CompletionCallback onCompleted);
    // Frames the target as the settings ask.
    void PlaceCamera(Engine::Transform& target, const PreviewCameraSettings& settings);
    // The box around every renderer under the target (0.1 wide at its position without one).
    static Engine::Bounds RenderersBounds(Engine::Transform& target);

    bool IsBusy() const { return _isBusy; }
    Engine::Camera* Camera() const { return _camera.get(); }

private:
    Engine::Routine Co_Render(std::shared_ptr<PreviewGenerationHandle> handle, CompletionCallback onCompleted);

    Engine::Ref<Engine::Camera> _camera;
    Engine::Ref<Engine::Light> _light;
    int _layerIndex = 30;
    Engine::Ref<PreviewGenerator> _previewGenerator;
    bool _isBusy = false;
};

} // namespace UI
