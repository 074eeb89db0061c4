/*
 * Repeats a measurement on a timer: Update counts the delay down and starts Co_CalculateRatio,
 * which drops dead entries, records and runs the draw list, waits, has the shared counter count
 * the target and publishes green over red through OnCalculated. Register and UnRegister only edit
 * the entry list, which is read when the draws are recorded. The _calculating flag holds Update
 * back while a measurement runs, so each exit of the routine has to clear it. Awake must have made
 * the render target before the first measurement.
 */
#include "car/coverage/MasksRatioOnScreenCalculator.h"

#include "car/coverage/ITextureAsyncPixelsCalculator.h"
#include "car/coverage/MaskCoverageRasterizer.h"
#include "car/elements/IScreenMaskCalculatorProvider.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/di/DiContainer.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"

#include <algorithm>

namespace Cars::Coverage {

int MasksRatioOnScreenCalculator::MaskShaderPropertyId()
{
    // Looked up on the first call and kept for later ones.
    static const int id = Engine::Shader::PropertyToID("_Mask");
    return id;
}

int MasksRatioOnScreenCalculator::InvertMaskShaderPropertyId()
{
    static const int id = Engine::Shader::PropertyToID("_InvertMask");
    return id;
}

int MasksRatioOnScreenCalculator::ChannelShaderPropertyId()
{
    static const int id = Engine::Shader::PropertyToID("_Channel");
    return id;
}

void MasksRatioOnScreenCalculator::Inject(Engine::DiContainer& container)
{
    _textureAsyncPixelsCalculator = container.Resolve<ITextureAsyncPixelsCalculator>();
}

void MasksRatioOnScreenCalculator::Awake()
{
    _mainCamera = Engine::Camera::main();
    const Engine::Vector2 screen = Engine::RenderSystem::ScreenSizeOf(*world());
    // At least one pixel each way, even for a tiny scale. The size is settled here, so a scale set
    // after Awake does not change the target.
    const int width = std::max(1, static_cast<int>(_readTextureScale * screen.x));
    const int height = std::max(1, static_cast<int>(_readTextureScale * screen.y));
    _renderTexture = std::make_shared<Engine::RenderTexture>(width, height, 24);
    _renderTexture->SetName("MasksRatioOnScreenCalculator");
}

// The provider is asked once, here, so its textures, channels and invert flag stay as they were at
// this moment until it registers again. Registering twice adds two entries, and UnRegister removes
// both.
void MasksRatioOnScreenCalculator::Register(CarElements::IScreenMaskCalculatorProvider* provider)
{
    if (provider == nullptr)
        return;
    CarElements::ScreenMaskCalculationInfo info = provider->ProvideCalculationInfo();
    if (info.PaintableTextures.empty())
        return;
    Entry entry;
    entry.Provider = provider;
    // Tracking the component through a Ref lets DropDeadEntries notice its destruction; the
    // Provider pointer itself is only compared in UnRegister.
    if (auto* component = dynamic_cast<Engine::Component*>(provider)) {
        entry.ProviderComponent = component;
        entry.providerIsComponent = true;
    }
    for (const auto& texture : info.PaintableTextures) {
        EntrySubMesh subMesh;
        subMesh.Index = texture ? texture->Slot.Index : 0;
        // Each sub-mesh has its own property set, because one draw list carries a different mask
        // for each.
        subMesh.MaterialProperties = std::make_shared<Engine::MaterialPropertySet>();
        subMesh.PaintableTexture = texture;
        entry.SubMeshesData.push_back(std::move(subMesh));
    }
    // Moved last, as the loop above still reads the textures from info.
    entry.CalculationInfo = std::move(info);
    _entries.push_back(std::move(entry));
}

void MasksRatioOnScreenCalculator::UnRegister(CarElements::IScreenMaskCalculatorProvider* provider)
{
    std::erase_if(_entries, [provider](const Entry& entry) { return entry.Provider == provider; });
}

void MasksRatioOnScreenCalculator::Update()
{
    if (_entries.empty()) {
        // Held at the full delay while nothing is registered, so the first registration waits the
        // whole second.
        _calculateRatioTimer = CalculateRatioDelay;
        return;
    }
    // The timer stands still during a measurement, which makes the delay run from its end.
    if (_calculating)
        return;
    _calculateRatioTimer -= world()->time().deltaTime;
    if (_calculateRatioTimer > 0.0f)
        return;
    StopAllRoutines();
    StartRoutine(Co_CalculateRatio());
    _calculateRatioTimer = CalculateRatioDelay;
}

void MasksRatioOnScreenCalculator::DropDeadEntries()
{
    // Has to run before RecordDraws, which uses the mesh filter without checking it.
    std::erase_if(_entries, [](const Entry& entry) {
        return (entry.providerIsComponent && !entry.ProviderComponent) || !entry.CalculationInfo.MeshFilter;
    });
}

void MasksRatioOnScreenCalculator::RecordDraws(const Engine::Camera& camera)
{
    _commandBuffer.Clear();
    _commandBuffer.SetRenderTarget(_renderTexture);
    // Black has no red, so pixels that no mesh covers stay out of the red count.
    _commandBuffer.ClearRenderTarget(true, true, Engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
    _commandBuffer.SetViewProjectionMatrices(camera.worldToCameraMatrix(), camera.projectionMatrix());
    for (Entry& entry : _entries) {
        const Engine::MeshFilter* filter = entry.CalculationInfo.MeshFilter.get();
        const std::shared_ptr<Engine::Mesh>& mesh = filter->sharedMesh();
        if (mesh == nullptr)
            continue;
        const Engine::Transform* t = filter->transform();
        const Engine::Matrix4x4 model = Engine::Matrix4x4::TRS(t->position(), t->rotation(), t->lossyScale());
        const float invert = entry.CalculationInfo.InvertMask ? 2.0f : 0.0f;
        for (EntrySubMesh& subMesh : entry.SubMeshesData) {
            const Engine::PaintableTexture* texture = subMesh.PaintableTexture.get();
            if (texture == nullptr)
                continue;
            // Written anew for each measurement, so the draw uses whatever texture is current by
            // then.
            subMesh.MaterialProperties->SetTexture(MaskShaderPropertyId(), texture->current());
            subMesh.MaterialProperties->SetFloat(InvertMaskShaderPropertyId(), invert);
            subMesh.MaterialProperties->SetVector(ChannelShaderPropertyId(), entry.CalculationInfo.Channel);
            _commandBuffer.DrawMesh(mesh, model, _drawMaskMaterial, subMesh.Index, subMesh.MaterialProperties.get());
        }
    }
}

void MasksRatioOnScreenCalculator::Draw()
{
    auto* render = world()->GetSystem<Engine::RenderSystem>();
    // A renderer that draws nothing (no GPU here) still gets the target drawn, on the CPU.
    if (render == nullptr || render->renderer().backendName() == "null") {
        MaskCoverageRasterizer::Execute(_commandBuffer);
        return;
    }
    render->renderer().Execute(_commandBuffer);
}

Engine::Routine MasksRatioOnScreenCalculator::Co_CalculateRatio()
{
    _calculating = true;
    // Looks again if Awake found no camera or the one it found is gone.
    if (!_mainCamera)
        _mainCamera = Engine::Camera::main();
    DropDeadEntries();
    if (!_mainCamera) {
        // Logged once in the component's life, not on each failed attempt.
        if (!_cameraMissingLogged)
            Engine::Log::Error("There is no main camera to measure the screen from", name());
        _cameraMissingLogged = true;
        _calculating = false;
        co_return;
    }
    RecordDraws(*_mainCamera);
    Draw();

    // Entries may come and go during this wait; the target already holds the picture, so the
    // result describes the moment of drawing.
    Engine::WaitForSeconds settle(CountDelay);
    co_await settle;
    TexturePixelsCalculatorResult result;
    // Named: a temporary holding a shared_ptr in a co_await operand is destroyed twice by g++ 12.
    CalculatePixelsRequest request{_renderTexture, Threshold};
    if (_textureAsyncPixelsCalculator != nullptr)
        co_await _textureAsyncPixelsCalculator->Co_Calculate(request, result);
    else
        result.Failed = true;
    if (result.Failed) {
        // Nothing was read: no result rather than a made-up 0.
        _calculating = false;
        co_return;
    }
    const float total = static_cast<float>(result.TotalPixelsCount);
    const float red = static_cast<float>(result.CountR) / total;
    // With 10000 pixels, 2000 red and 500 green, this is 0.05 / 0.2 = 0.25. No red means no
    // registered surface is in view, and the ratio is 0 instead of a division by zero.
    const float ratio = red > 0.0f ? Engine::Mathf::Clamp01((static_cast<float>(result.CountG) / total) / red) : 0.0f;
    // The flag and the ratio are settled before the event, so a listener that reads them sees the
    // finished measurement.
    _calculating = false;
    _ratio = ratio;
    _onCalculated.Invoke(_ratio);
}

} // namespace Cars::Coverage
