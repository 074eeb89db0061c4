#pragma once
// A wheel of the car model: its rim, the fender mud above it (if any), and whether the wheel
// stage may pick it. It opens a container for its subtree with its mud and itself, so the
// wheel's fender mini-game gets that wheel's mud.
#include "engine/core/Object.h"
#include "engine/di/InstallerComponent.h"

#include <functional>

namespace Cars::CarElements {

class CarFenderMud;
class CarWheelRim;

class CarWheel : public Engine::InstallerComponent {
public:
    // -- authored
    void Set(CarElements::CarWheelRim* carWheelRim, CarFenderMud* mud, bool excludeFromCleaning = false);

    CarElements::CarWheelRim* CarWheelRim() const { return _carWheelRim.get(); }
    CarFenderMud* Mud() const { return _mud.get(); }
    bool ExcludeFromCleaning() const { return _excludeFromCleaning; }
    bool HasMud() const { return static_cast<bool>(_mud); }

    void ForceClean();
    void RemoveMud();
    // The rim's completion effect, as the rim plays it.
    void PlayCompleted(std::function<void()> callback);

    void InstallBindings(Engine::DiContainer& container) override;

private:
    Engine::Ref<CarElements::CarWheelRim> _carWheelRim;
    Engine::Ref<CarFenderMud> _mud;
    bool _excludeFromCleaning = false;
};

} // namespace Cars::CarElements
