/*
 * Passes a wheel's cleaning and completion calls on to its rim and binds its mud and itself into a
 * container. Set must run before InstallBindings, which reads the mud pointer at that moment.
 */
#include "car/elements/CarWheel.h"

#include "car/elements/CarFenderMud.h"
#include "car/elements/CarWheelRim.h"
#include "engine/core/Log.h"
#include "engine/di/BindingBuilder.h"
#include "engine/di/DiContainer.h"

namespace Cars::CarElements {

void CarWheel::Set(CarElements::CarWheelRim* carWheelRim, CarFenderMud* mud, bool excludeFromCleaning)
{
    _carWheelRim = carWheelRim;
    _mud = mud;
    _excludeFromCleaning = excludeFromCleaning;
}

void CarWheel::ForceClean()
{
    if (_carWheelRim)
        _carWheelRim->ForceClean();
}

void CarWheel::RemoveMud()
{
    if (_carWheelRim)
        _carWheelRim->RemoveMud();
}

void CarWheel::PlayCompleted(std::function<void()> callback)
{
    if (!_carWheelRim) {
        Engine::Log::Error("The wheel has no rim to play its completion", name());
        // The callback still runs without a rim, so a caller waiting for it can go on.
        if (callback)
            callback();
        return;
    }
    _carWheelRim->PlayCompleted(std::move(callback));
}

void CarWheel::InstallBindings(Engine::DiContainer& container)
{
    container.BindInstance(_mud.get());
    container.BindInstance(this);
}

} // namespace Cars::CarElements
