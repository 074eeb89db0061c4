#pragma once
// Draws the registered providers' meshes from the main camera into a small off-screen target,
// each pixel red where a mesh is and green where its masks mark it done, then counts the
// target: the done share of the visible element pixels. A measurement starts about a second
// after the previous one ended; the first result comes about 1.5 s after a registration.
#include "car/coverage/IMasksRatioOnScreenCalculator.h"
#include "car/elements/ScreenMaskCalculationInfo.h"
#include "engine/core/Component.h"
#include "engine/di/Injectable.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/MaterialPropertySet.h"
#include "engine/routines/Routine.h"

#include <memory>
#include <vector>

namespace Engine {
class Camera;
class Material;
class RenderTexture;
} // namespace Engine

namespace Cars::Coverage {

class ITextureAsyncPixelsCalculator;

class MasksRatioOnScreenCalculator : public Engine::Component,
                                     public Engine::IInjectable,
                                     public IMasksRatioOnScreenCalculator {
public:
    static int MaskShaderPropertyId();
    static int InvertMaskShaderPropertyId();
    static int ChannelShaderPropertyId();
    // Between the end of one measurement and the start of the next.
    static constexpr float CalculateRatioDelay = 1.0f;
    // Between drawing the target and counting it.
    static constexpr float CountDelay = 0.5f;
    static constexpr int Threshold = 128;

    struct EntrySubMesh {
        int Index = 0; // the sub-mesh drawn: the texture's material slot
        std::shared_ptr<Engine::MaterialPropertySet> MaterialProperties;
        Engine::Ref<Engine::PaintableTexture> PaintableTexture;
    };
    struct Entry {
        CarElements::IScreenMaskCalculatorProvider* Provider = nullptr;
        CarElements::ScreenMaskCalculationInfo CalculationInfo;
        std::vector<EntrySubMesh> SubMeshesData;
        // Empty once a provider that is a scene component is destroyed.
        Engine::Ref<Engine::Component> ProviderComponent;
        bool providerIsComponent = false;
    };

    // -- authored
    float readTextureScale() const { return _readTextureScale; }
    void SetReadTextureScale(float scale) { _readTextureScale = scale; }
    const std::shared_ptr<Engine::Material>& drawMaskMaterial() const { return _drawMaskMaterial; }
    void SetDrawMaskMaterial(std::shared_ptr<Engine::Material> material) { _drawMaskMaterial = std::move(material); }

    // -- IMasksRatioOnScreenCalculator
    Engine::Event<float>& OnCalculated() override { return _onCalculated; }
    void Register(CarElements::IScreenMaskCalculatorProvider* provider) override;
    void UnRegister(CarElements::IScreenMaskCalculatorProvider* provider) override;

    // The last result; 0 before the first.
    float Ratio() const { return _ratio; }

    // -- state, for tests and tools
    const std::vector<Entry>& entries() const { return _entries; }
    bool calculating() const { return _calculating; }
    float calculateRatioTimer() const { return _calculateRatioTimer; }
    const std::shared_ptr<Engine::RenderTexture>& renderTexture() const { return _renderTexture; }

    void Inject(Engine::DiContainer& container) override;
    void Awake() override;
    void Update() override;

private:
    Engine::Routine Co_CalculateRatio();
    // Entries whose provider or mesh is gone are dropped, never read.
    void DropDeadEntries();
    void RecordDraws(const Engine::Camera& camera);
    // Draws the recorded list: by the renderer, or on the CPU where the renderer draws nothing.
    void Draw();

    float _readTextureScale = 1.0f;
    ITextureAsyncPixelsCalculator* _textureAsyncPixelsCalculator = nullptr;
    std::shared_ptr<Engine::Material> _drawMaskMaterial;
    std::vector<Entry> _entries;
    Engine::Ref<Engine::Camera> _mainCamera;
    std::shared_ptr<Engine::RenderTexture> _renderTexture;
    Engine::CommandBuffer _commandBuffer{"MasksRatioOnScreenCalculator"};
    float _calculateRatioTimer = CalculateRatioDelay;
    bool _calculating = false;
    float _ratio = 0.0f;
    Engine::Event<float> _onCalculated;
    bool _cameraMissingLogged = false;
};

} // namespace Cars::Coverage
