#pragma once
// One car load as its caller sees it. Completed turns true once the load has ended for the
// caller: with the ready car in Car, or Failed (Car none, FailReason says why). A stopped load
// never completes: its car is released when it becomes ready.
#include "engine/assets/AssetHandle.h"
#include "engine/core/Object.h"

#include <functional>
#include <memory>
#include <string>

namespace Career {
class GameJob;
}

namespace Cars {

class Car;

class CarLoaderHandle {
public:
    using Callback = std::function<void(Car* car)>;

    // Called once when the load completes: with the car, or with null when it failed. Set on
    // a handle that has completed already, it runs at once.
    void SetOnCompleted(Callback callback);

    bool Completed = false;
    float Progress = 0.0f; // 0 until the instance exists, then 0.5 + half the car's set-up progress
    Engine::Ref<Cars::Car> Car;
    std::shared_ptr<Career::GameJob> GameJobToAssign;
    Engine::AssetHandle<Engine::GameObject> AssetInstantiateHandle;
    bool Stopped = false;
    bool Failed = false;
    std::string FailReason;

    // -- the loader's side
    void Complete(Cars::Car& car);
    void Fail(std::string reason);

private:
    void Notify();

    Callback _onCompleted;
    bool _notified = false;
};

} // namespace Cars
