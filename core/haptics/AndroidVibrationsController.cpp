/*
 * Maps each named haptic to fixed durations and strengths and passes them to the static calls of
 * AndroidVibrationsImplementation. The constructor first makes sure that the bridge object exists.
 */
#include "core/haptics/AndroidVibrationsController.h"

#include "core/haptics/AndroidVibrationsImplementation.h"
#include "engine/core/GameObject.h"

namespace Core {

namespace {

constexpr const char* ImplementationObjectName = "AndroidVibrationsImplementation";

// One bridge object for the whole run, however many controllers are made (a reloaded scene
// makes a new manager).
void EnsureImplementationObject()
{
    // Tested at each call instead of being filled once, so a Ref that no longer holds an object
    // leads to a new one.
    static Engine::Ref<AndroidVibrationsImplementation> implementation;
    if (implementation)
        return;
    auto* go = Engine::GameObject::Create(ImplementationObjectName);
    go->DontDestroyOnLoad();
    implementation = go->AddComponent<AndroidVibrationsImplementation>();
}

} // namespace

AndroidVibrationsController::AndroidVibrationsController()
{
    EnsureImplementationObject();
}

void AndroidVibrationsController::Success()
{
    // Timings and amplitudes pair up by index. The zero entries are the silent steps of the off/on
    // pattern, and -1 plays it once without repeating.
    AndroidVibrationsImplementation::CreateWaveform({0, 50, 0, 250}, {0, 96, 0, 48}, -1);
}

void AndroidVibrationsController::Light()
{
    AndroidVibrationsImplementation::CreateOneShot(30, 48);
}

void AndroidVibrationsController::Medium()
{
    AndroidVibrationsImplementation::CreateOneShot(30, 96);
}

void AndroidVibrationsController::Heavy()
{
    AndroidVibrationsImplementation::CreateOneShot(30, 140);
}

void AndroidVibrationsController::Cancel()
{
    AndroidVibrationsImplementation::Cancel();
}

} // namespace Core
