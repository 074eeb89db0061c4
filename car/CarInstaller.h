#pragma once
// On the root of every car model: binds the car and its tuning slots in the car's own
// container, so the car's elements can have them injected.
#include "engine/core/Object.h"
#include "engine/di/InstallerComponent.h"

namespace Cars::Tuning {
class CarPartsReplacer;
}

namespace Cars {

class Car;

class CarInstaller : public Engine::InstallerComponent {
public:
    // -- authored
    void Set(Car* car, Tuning::CarPartsReplacer* carPartsReplacer);

    void InstallBindings(Engine::DiContainer& container) override;

private:
    Engine::Ref<Car> _car;
    Engine::Ref<Tuning::CarPartsReplacer> _carPartsReplacer;
};

} // namespace Cars
