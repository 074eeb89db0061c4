/*
 * Brings the end of a load and its callback together in either order: Complete, Fail and a late
 * SetOnCompleted all end in Notify, which stays silent without a callback and runs at most one per
 * handle.
 */
#include "car/CarLoaderHandle.h"

#include "car/Car.h"

namespace Cars {

void CarLoaderHandle::SetOnCompleted(Callback callback)
{
    _onCompleted = std::move(callback);
    if (Completed)
        Notify();
}

void CarLoaderHandle::Complete(Cars::Car& car)
{
    Car = &car;
    Completed = true;
    Notify();
}

void CarLoaderHandle::Fail(std::string reason)
{
    Failed = true;
    FailReason = std::move(reason);
    Car.Reset();
    Completed = true;
    Notify();
}

void CarLoaderHandle::Notify()
{
    if (_notified || !_onCompleted)
        return;
    _notified = true;
    // A callback may drop the last reference to this handle.
    const Callback callback = std::move(_onCompleted);
    callback(Car.get());
}

} // namespace Cars
