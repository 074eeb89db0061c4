#pragma once
// A window pane: a dirt mask and a wet mask on one paintable whose measured coverage the glass
// stages read, crack decals that mark a pane to be replaced, shattering into flying shards cut
// from the pane, and a new pane dropped into place. A main window acts together with its
// connected windows.
#include "car/elements/CustomTutorialToolsOptions.h"
#include "car/elements/ICarElementInitializable.h"
#include "car/elements/ICarWindow.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Vector3.h"
#include "engine/di/Injectable.h"
#include "engine/render/MeshRenderer.h"

#include <memory>
#include <vector>

namespace Engine {
class Material;
class PaintableMesh;
class SpherePainter;
} // namespace Engine
namespace Cars::Coverage {
class CarPaintableMaskRatioCalculator;
}
namespace Cars::Masks {
class MaskInfo;
}

namespace Cars::CarElements {

class CarWindow : public Engine::Component, public Engine::IInjectable, public ICarElementInitializable, public ICarWindow {
public:
    static int HighlightVisibilityId();
    // Fixed whatever the quality, so measuring stays cheap.
    static constexpr int MaskSize = 64;
    static constexpr int BreakPasses = 3;
    static constexpr float ShardScaleSeconds = 1.5f;
    static constexpr float ShardMoveSeconds = 1.3f;
    static constexpr float ShardLifeSeconds = 1.55f;
    static constexpr float InsertDropHeight = 5.0f;
    static constexpr float InsertSeconds = 0.5f;
    // How long shattering and insertion take before their callbacks run.
    static constexpr float ActionSeconds = 1.0f;

    // -- authored
    void SetMeshRenderer(Engine::MeshRenderer* renderer, int materialIndex);
    void SetConnectedWindows(const std::vector<CarWindow*>& windows);
    void SetCrackDecals(std::vector<Engine::GameObject*> decals);
    void SetCompleteThreshold(float threshold) { _completeThreshold = threshold; }
    void SetCameraOffset(const Engine::Vector3& offset) { _cameraOffset = offset; }
    void SetCameraRollAngle(float degrees) { _cameraRollAngle = degrees; }
    void SetCustomTutorialToolsOptions(CustomTutorialToolsOptions options) { _customTutorialToolsOptions = std::move(options); }

    // -- ICarElementInitializable
    Engine::Routine Initialize(Car& owner) override;

    // -- ICarWindow
    float CompleteThreshold() const override { return _completeThreshold; }
    const std::vector<ICarWindow*>& ConnectedWindows() const override { return _connected; }
    void SetWindowPaintable(bool paintable) override;
    void SetFullWet() override;
    const CustomTutorialToolsOptions& TutorialToolsOptions() const { return _customTutorialToolsOptions; }

    // -- ICarElementCameraTarget
    Engine::Transform* Transform() const override { return transform(); }
    Engine::MeshRenderer* MeshRenderer() const override { return _meshRenderer.get(); }
    Engine::Vector3 CameraOffset() const override { return _cameraOffset; }
    Engine::Vector3 CenterOffset() const override { return Engine::Vector3::zero(); }
    float CameraRollAngle() const override { return _cameraRollAngle; }
    // The pane's bounds centre, averaged with its connected windows' when it has any.
    Engine::Vector3 GetWorldCenter() const override;

    // -- ICarWindowDirt: the cleaned share
    void SetWindowDirtCalculations(bool active) override;
    float GetWindowDirtRatio() override;
    void RemoveWindowDirt() override;

    // -- ICarWindowWetness: the wet share
    void SetWindowWetnessCalculations(bool active) override;
    float GetWetnessRatio() override;

    // -- ICarWindowReplacable
    bool NeedReplacement() const override { return _needReplacement; }
    void ShatterWindow(std::function<void()> onFinished) override;
    void InsertNewWindow(std::function<void()> onFinished) override;

    // -- state, for tests
    const std::shared_ptr<Masks::MaskInfo>& dirtMask() const { return _dirtMask; }
    const std::shared_ptr<Masks::MaskInfo>& wetMask() const { return _wetMask; }
    const std::shared_ptr<Engine::Material>& material() const { return _material; }
    Engine::PaintableMesh* paintable() const { return _paintable.get(); }
    const std::vector<Engine::Ref<Engine::GameObject>>& crackDecals() const { return _crackDecals; }
    // The shards of the last break, destroyed ones left out.
    std::vector<Engine::GameObject*> Shards() const;

    void Inject(Engine::DiContainer& container) override;
    void Update() override;
    void OnDestroy() override;

private:
    Engine::Routine Co_Shatter(std::function<void()> onFinished);
    Engine::Routine Co_Insert(std::function<void()> onFinished);
    void BreakPane();
    std::vector<Engine::GameObject*> Cut(Engine::GameObject& piece) const;
    // Whether the mask has a share to give: filled at set-up, and measured or unreachable.
    bool Answers(const Masks::MaskInfo* mask) const;
    float OwnShare(const Masks::MaskInfo& mask);
    static void SwitchMeasurement(Coverage::CarPaintableMaskRatioCalculator* calculator, Masks::MaskInfo* mask, bool active);

    Engine::Ref<Engine::MeshRenderer> _meshRenderer;
    std::vector<Engine::Ref<CarWindow>> _connectedWindows;
    std::vector<ICarWindow*> _connected;
    std::vector<Engine::Ref<Engine::GameObject>> _crackDecals;
    int _materialIndex = 0;
    float _completeThreshold = 1.0f;
    Engine::Vector3 _cameraOffset;
    float _cameraRollAngle = 0.0f;
    CustomTutorialToolsOptions _customTutorialToolsOptions;

    const Engine::Material* _carWindowMaterial = nullptr; // the template the pane copies
    std::shared_ptr<Engine::Material> _capMaterial;        // the shards' cut faces
    Engine::Ref<Engine::SpherePainter> _paintSphere;
    Coverage::CarPaintableMaskRatioCalculator* _carPaintableMaskRatioCalculator = nullptr;

    Engine::Ref<Engine::PaintableMesh> _paintable;
    std::shared_ptr<Masks::MaskInfo> _dirtMask;
    std::shared_ptr<Masks::MaskInfo> _wetMask;
    std::shared_ptr<Engine::Material> _material;
    std::vector<Engine::Ref<Engine::GameObject>> _shards;
    bool _enableWetHighlight = false;
    bool _needReplacement = false;
    bool _masksFilled = false;
    bool _unreachableLogged = false;
};

} // namespace Cars::CarElements
