/*
 * Estimates foam coverage by giving a private camera the main camera's pose and projection and
 * comparing two renders of that view. Awake builds the camera and both textures, Update counts
 * down the delay, and Measure does the work and stores the ratio. The layers and the main camera
 * must be supplied before a measurement can mean anything.
 */
#include "career/garages/NextCameraViewChecker.h"

#include "car/masks/TextureUtils.h"
#include "core/utils/TransformCopyUtils.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"

namespace Career {

void NextCameraViewChecker::Awake()
{
    _camera = gameObject()->AddComponent<Engine::Camera>();
    _camera->SetCullingMask(_foamLayer);
    const Engine::Vector2 screen = Engine::RenderSystem::ScreenSizeOf(*world());
    // Keeps the screen's aspect: 1920 by 1080 gives 213 by 120, and a screen without height gives
    // a square.
    const int width = screen.y > 0.0f ? static_cast<int>(screen.x / screen.y * TextureHeight) : TextureHeight;
    _surfaceTexture = std::make_shared<Engine::RenderTexture>(width, TextureHeight, 16);
    _foamTexture = std::make_shared<Engine::RenderTexture>(width, TextureHeight, 16);
    _camera->SetTargetTexture(_foamTexture);
    _camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
    _camera->SetBackgroundColor(Engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
    // Stays disabled outside Measure, which renders it by hand.
    _camera->SetEnabled(false);
}

void NextCameraViewChecker::Update()
{
    if (!_active) return;
    if (_timer > 0.0f) {
        _timer -= world()->time().deltaTime;
        return;
    }
    _timer = _checkDelay;
    Measure();
}

void NextCameraViewChecker::Measure()
{
    if (!_mainCamera || !_camera) return;
    _camera->SetOrthographic(_mainCamera->orthographic());
    _camera->SetFieldOfView(_mainCamera->fieldOfView());
    Utils::TransformCopyUtils::RestoreTransform(*_camera->transform(),
                                                Utils::TransformCopyUtils::GetTransformInfo(*_mainCamera->transform()));
    _camera->SetEnabled(true);
    _camera->SetCullingMask(_foamMaskLayer);
    _camera->SetTargetTexture(_surfaceTexture);
    _camera->Render();
    _camera->SetCullingMask(_foamLayer);
    _camera->SetTargetTexture(_foamTexture);
    _camera->Render();
    _camera->SetEnabled(false);

    auto* render = world()->GetSystem<Engine::RenderSystem>();
    if (!render) return;
    std::shared_ptr<Engine::Texture2D> surface = render->renderer().ReadTexture(_surfaceTexture.get());
    std::shared_ptr<Engine::Texture2D> foam = render->renderer().ReadTexture(_foamTexture.get());
    // Leaving early keeps the previous ratio.
    if (!surface || !foam) return;
    const float surfaceShare = Cars::Masks::TextureUtils::GetMaskRatio(*surface, 128, 4);
    const float foamShare = Cars::Masks::TextureUtils::GetMaskRatio(*foam, 128, 4);
    // A surface share of 0.4 and a foam share of 0.1 give 0.25; with no surface in view the ratio
    // is 0, which avoids dividing by zero.
    _ratio = surfaceShare > 0.0f ? foamShare / surfaceShare : 0.0f;
}

} // namespace Career
