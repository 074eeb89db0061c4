#pragma once
// A wheel's rim: a dirt level and a wet level as shader values, the mud in its holes as a
// mask (brushed clean spot by spot in the rim-holes mini-game), the holes as cleaning spots,
// and a camera target with a completion effect.
#include "car/elements/ICarElementInitializable.h"
#include "car/elements/ICarWheelRim.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector3.h"
#include "engine/render/MeshRenderer.h"
#include "engine/di/Injectable.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Material;
class PaintableMesh;
class PaintableTexture;
class ParticleSystem;
class SpherePainter;
} // namespace Engine
namespace Cars::Coverage {
class CarPaintableMaskRatioCalculator;
}

namespace Cars::CarElements {

class CarWheelRim : public Engine::Component,
                    public Engine::IInjectable,
                    public ICarElementInitializable,
                    public ICarWheelRim {
public:
    static int DirtLevelShaderPropertyId();
    static int WetLevelShaderPropertyId();
    static constexpr const char* MudMaskProperty = "MudMask";
    // Fixed whatever the quality.
    static constexpr int MudMaskSize = 64;

    // -- authored
    void SetMeshRenderer(Engine::MeshRenderer* renderer) { _meshRenderer = renderer; }
    void SetCameraOffset(const Engine::Vector3& offset) { _cameraOffset = offset; }
    void SetCompletedEffect(Engine::ParticleSystem* effect);
    void SetRimHoles(std::vector<Engine::Transform*> holes) { _rimHoles = std::move(holes); }
    void SetHolesGenerator(float radius, int number, const Engine::Vector3& direction);
    void SetFenderCleaningMiniGame(Detailing::Tools::FenderCleaningMiniGame* game) { _fenderCleaningMiniGame = game; }

    // -- ICarElementInitializable
    Engine::Routine Initialize(Car& owner) override;

    // -- ICarWheelRim
    const std::vector<Engine::Transform*>& RimHoles() const override { return _rimHoles; }
    Detailing::Tools::FenderCleaningMiniGame* FenderCleaningMiniGame() const override { return _fenderCleaningMiniGame; }
    void ForceClean() override;
    float GetDirtLevel() override { return _dirtLevel; }
    void RemoveDirt(float amount) override;
    void SetMudCalculations(bool active) override;
    float GetMudRatio() override;
    void RemoveMud() override;

    // -- ICarElementCameraTarget
    Engine::Transform* Transform() const override { return transform(); }
    Engine::MeshRenderer* MeshRenderer() const override { return _meshRenderer.get(); }
    Engine::Vector3 CameraOffset() const override { return _cameraOffset; }
    Engine::Vector3 CenterOffset() const override { return Engine::Vector3::zero(); }
    float CameraRollAngle() const override { return 0.0f; }
    Engine::Vector3 GetWorldCenter() const override;

    // -- IHasCompletedAnimation
    void PlayCompleted(std::function<void()> onFinished) override;
    void StopCompleted() override;

    // -- ISprayTarget
    void AddWetness(float amount) override;
    void RemoveWetness(float amount) override;
    float GetWetLevel() override { return _wetLevel; }

    // -- authoring actions
    // Replaces the holes by _holesNumber spots on a circle around the renderer's centre,
    // facing _holesGeneratorDirection. False (logged) when the settings cannot make any.
    bool GenerateMudCleaningSpots();
    void GetMeshRenderer();

    // -- state, for tests and tools
    Engine::PaintableTexture* mudMask() const { return _mudMask.get(); }
    float mudMaskMaxRatio() const { return _mudMaskMaxRatio; }
    const std::shared_ptr<Engine::Material>& material() const { return _material; }

    void Inject(Engine::DiContainer& container) override;
    void OnDestroy() override;

private:
    Engine::Routine Co_InitializeMudMask();
    Engine::Routine Co_PlayCompleted(std::function<void()> onFinished);
    void WriteLevels();
    // Without the fender mini-game nobody can wipe the fender: its mud stays hidden.
    void HideFenderMud();
    std::string CarName(const Car& owner) const;

    Engine::Ref<Engine::MeshRenderer> _meshRenderer;
    Engine::Vector3 _cameraOffset;
    Engine::Ref<Engine::ParticleSystem> _completedEffect;
    std::vector<Engine::Transform*> _rimHoles;
    Detailing::Tools::FenderCleaningMiniGame* _fenderCleaningMiniGame = nullptr;
    float _holesGeneratorRadius = 0.125f;
    int _holesNumber = 6;
    Engine::Vector3 _holesGeneratorDirection{0.0f, 0.0f, 1.0f};

    const Engine::Material* _carWheelRimMaterial = nullptr; // the template the rim copies
    Engine::Ref<Engine::SpherePainter> _paintSphere;
    Coverage::CarPaintableMaskRatioCalculator* _carPaintableMaskRatioCalculator = nullptr;
    Engine::Ref<Car> _car;

    Engine::Ref<Engine::PaintableMesh> _paintable;
    Engine::Ref<Engine::PaintableTexture> _mudMask;
    bool _mudMaskRegistered = false;
    float _mudMaskRatio = 0.0f;
    float _mudMaskMaxRatio = 0.0f;
    bool _mudCalculationsActive = false;
    bool _emptyMudMaskLogged = false;
    float _dirtLevel = 1.0f;
    float _wetLevel = 0.0f;
    std::shared_ptr<Engine::Material> _material;
};

} // namespace Cars::CarElements
