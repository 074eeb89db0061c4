#pragma once
// At the root of every car model: finds the car's elements by contract when it is created,
// sets them up for its job (reporting progress), prepares trash and foil, mounts the saved
// tuning parts and then answers the car-wide operations that forward to its elements.
#include "car/tuning/ECarPartCategory.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/di/Injectable.h"
#include "engine/routines/Routine.h"

#include <memory>
#include <string>
#include <vector>

namespace Career {
class CompletedCameraAnimationController;
class GameJob;
} // namespace Career
namespace Persistent {
struct SavedCarInfo;
}
namespace Engine {
class ParticleSystem;
class VirtualCamera;
} // namespace Engine

namespace Cars::CarElements {
class CarInteriorDirtParticles;
class CarLeafs;
class CarPaintScratch;
class CarWheel;
class ICarCleanableLight;
class ICarExteriorDirt;
class ICarExteriorWaterDroplets;
class ICarInteriorElement;
class ICarInteriorGenericElement;
class ICarMirror;
class ICarPaint;
class ICarWindow;
class IFoamable;
class IHardDirt;
} // namespace Cars::CarElements

namespace Cars::Tuning {
class CarPartsReplacer;
class CarPartSlot;
struct CarPartDescription;
} // namespace Cars::Tuning

namespace Cars {

class CarDoor;

class Car : public Engine::Component, public Engine::IInjectable {
public:
    using CameraList = std::vector<Engine::Ref<Engine::VirtualCamera>>;

    static int HighlightPropertyId();

    // -- authored (the car model's template sets these)
    void SetInteriorCameras(CameraList cameras) { _interiorCameras = std::move(cameras); }
    void SetInteriorCamerasTrash(CameraList cameras) { _interiorCamerasTrash = std::move(cameras); }
    void SetFoamCameras(CameraList cameras) { _foamCameras = std::move(cameras); }
    void SetPressureWasherCameras(CameraList cameras) { _pressureWasherCameras = std::move(cameras); }
    void SetTrashObjects(std::vector<Engine::Ref<Engine::GameObject>> trash) { _trashObjects = std::move(trash); }
    void SetCompletedParticleSystems(std::vector<Engine::Ref<Engine::ParticleSystem>> systems)
    {
        _completedParticleSystems = std::move(systems);
    }
    void SetProtectionFoil(Engine::Transform* foil) { _protectionFoil = foil; }
    void SetCustomCompletedCamerasAnimationController(Career::CompletedCameraAnimationController* controller)
    {
        _customCompletedCamerasAnimationController = controller;
    }

    // -- authored views and objects
    const CameraList& InteriorCameras() const { return _interiorCameras; }
    const CameraList& InteriorCamerasTrash() const { return _interiorCamerasTrash; }
    const CameraList& FoamCameras() const { return _foamCameras; }
    const CameraList& PressureWasherCameras() const { return _pressureWasherCameras; }
    const std::vector<Engine::Ref<Engine::GameObject>>& TrashObjects() const { return _trashObjects; }
    Engine::Transform* ProtectionFoil() const { return _protectionFoil.get(); }
    Career::CompletedCameraAnimationController* CustomCompletedCamerasAnimationController() const
    {
        return _customCompletedCamerasAnimationController;
    }

    // -- elements, found when the car is created (in tree order, active objects only); settable
    CarElements::CarLeafs* CarLeafs = nullptr;
    std::vector<CarElements::ICarWindow*> Windows; // main windows only once set up
    std::vector<CarElements::ICarCleanableLight*> CarLights; // main lamps only once set up
    std::vector<CarElements::ICarMirror*> CarMirrors;
    std::vector<CarElements::IHardDirt*> HardDirts;
    std::vector<CarElements::CarWheel*> Wheels;
    std::vector<CarElements::ICarInteriorElement*> InteriorElements;
    std::vector<CarElements::ICarInteriorGenericElement*> InteriorGenericElements;
    std::vector<CarElements::CarInteriorDirtParticles*> InteriorDirtParticles;
    std::vector<CarElements::CarPaintScratch*> CarPaintScratches;

    // -- the job
    const std::shared_ptr<Career::GameJob>& GameJob() const { return _gameJob; }
    void SetGameJob(std::shared_ptr<Career::GameJob> job) { _gameJob = std::move(job); }
    // The catalogue id of the car (the job's car).
    const std::string& CarId() const;
    Persistent::SavedCarInfo& CarMetadata() const { return GetSavedCarInfo(); }
    Persistent::SavedCarInfo& GetSavedCarInfo() const;

    // -- set-up
    bool Ready() const { return _ready; }
    float InitializationProgress() const { return _initializationProgress; }
    // Starts the set-up routine on the car; the loader calls it once, after giving the job.
    void Initialize();

    // -- operations
    void SetTrashHighlight(bool highlight);
    void ApplyTuningPart(const Tuning::CarPartDescription* carPartDescription);
    void RestoreBaseTuningPart(Tuning::ECarPartCategory category);
    Tuning::CarPartSlot* GetSlot(Tuning::ECarPartCategory category);
    bool TryGetMountedPart(Tuning::ECarPartCategory category, std::string& id) const;
    // Repaints every painted element, then the mounted tuning parts; the colour is not kept here.
    void SetPaintColor(const Engine::Color& color);
    // Every finish effect gets that duration and plays.
    void PlayCompletedAnimation(float duration);

    // Means of the element measurements; see the .cpp for how missing ones count.
    float GetFoamCoverageRatio() const;
    float GetDirtMaskRatio() const;
    float GetWaterDropletsRatio() const;

    // -- car-wide operations: one element operation on every element of one list
    void SetCarFoamProgressCalculations(bool active);
    void RemoveAllFoam();
    void SetCarExteriorDirtCalculations(bool active);
    void RemoveDirtExterior();
    void SetCarExteriorWaterDropletsCalculations(bool active);
    void AddExteriorWaterDroplets();
    void RemoveExteriorWaterDroplets();
    void SetExteriorWaterDropletsVisibility(bool visible);
    void SetWindowsCalculations(bool active);
    void RemoveDirtFromWindows();
    void AssemblyCleanableInteriorElements();
    void DisassemblyCleanableInteriorElements();
    void RemoveDirtFromInteriorElements();
    void OpenDoors();
    void CloseDoors();

    void Inject(Engine::DiContainer& container) override;
    void Awake() override;

private:
    Engine::Routine Co_Initialize();
    void KeepMainWindowsAndLamps();
    void PrepareTrash(const Career::GameJob& job);
    void ResumeInterior(const Career::GameJob& job);
    void PrepareProtectionFoil(const Career::GameJob& job);
    Tuning::CarPartsReplacer* Replacer() const;

    CameraList _interiorCameras;
    CameraList _interiorCamerasTrash;
    CameraList _foamCameras;
    CameraList _pressureWasherCameras;
    std::vector<Engine::Ref<Engine::GameObject>> _trashObjects;
    std::vector<Engine::Ref<Engine::ParticleSystem>> _completedParticleSystems;
    Engine::Ref<Engine::Transform> _protectionFoil;
    Career::CompletedCameraAnimationController* _customCompletedCamerasAnimationController = nullptr;
    Engine::Ref<Tuning::CarPartsReplacer> _carPartsReplacer;
    std::vector<CarElements::IFoamable*> _foamables;
    std::vector<CarElements::ICarExteriorDirt*> _exteriorDirtElements;
    std::vector<CarElements::ICarExteriorWaterDroplets*> _exteriorWaterDropletsElements;
    std::vector<CarElements::ICarPaint*> _carPaints;
    std::vector<CarDoor*> _doors;
    std::shared_ptr<Career::GameJob> _gameJob;
    bool _ready = false;
    float _initializationProgress = 0.0f;
};

} // namespace Cars
