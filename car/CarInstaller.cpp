/*
 * Gives the container two ready-made objects to inject. Set must run before InstallBindings, which
 * binds whatever the two references hold at that moment.
 */
#include "car/CarInstaller.h"

#include "car/Car.h"
#include "car/tuning/CarPartsReplacer.h"
#include "engine/di/BindingBuilder.h"
#include "engine/di/DiContainer.h"

namespace Cars {

void CarInstaller::Set(Car* car, Tuning::CarPartsReplacer* carPartsReplacer)
{
    _car = car;
    _carPartsReplacer = carPartsReplacer;
}

void CarInstaller::InstallBindings(Engine::DiContainer& container)
{
    container.BindInstance(_car.get());
    container.BindInstance(_carPartsReplacer.get());
}

} // namespace Cars
