/*
 * Switches a section's objects between garage levels, at once through Initialize or as a filmed
 * change through Co_HandleUpgrade. The routine works out which objects leave and which arrive,
 * raises the camera's priority, drives it along its dolly path and calls SwapObjects once, about
 * the middle. The look-at target and field of view can close in on the first new object around
 * that moment and are put back before the routine ends. Decorations animate in routines of their
 * own, which the section does not wait for.
 */
#include "career/garages/decorations/GarageSection.h"

#include "career/garages/decorations/GarageDecorationObject.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>

namespace Garage::GarageScene::Decorations {

namespace {

bool Contains(const std::vector<Engine::Ref<Engine::GameObject>>& list, const Engine::GameObject* go)
{
    return std::ranges::any_of(list, [go](const auto& entry) { return entry.get() == go; });
}

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

} // namespace

void GarageSection::Initialize(int level)
{
    // An object may be listed at several levels (the crate of the first two): it is shown when
    // any of its entries shows it, whatever order the entries come in.
    ObjectList shown;
    // For level 2 this collects the additive objects of every entry up to level 2, but the plain
    // objects of level 2 alone.
    for (const GarageLevelObjects& entry : _levels) {
        if (entry.Level == level) shown.insert(shown.end(), entry.Objects.begin(), entry.Objects.end());
        if (entry.Level <= level) shown.insert(shown.end(), entry.AdditiveObjects.begin(), entry.AdditiveObjects.end());
    }
    for (const GarageLevelObjects& entry : _levels)
        for (const ObjectList* list : {&entry.Objects, &entry.AdditiveObjects})
            for (const auto& go : *list)
                if (go) go->SetActive(Contains(shown, go.get()));
}

const GarageLevelObjects* GarageSection::Find(int level) const
{
    auto found = std::ranges::find_if(_levels, [level](const GarageLevelObjects& entry) { return entry.Level == level; });
    return found == _levels.end() ? nullptr : &*found;
}

Engine::Routine GarageSection::Co_HandleUpgrade(int oldLevel, int newLevel, int sectionIndex)
{
    ObjectList toHide;
    ObjectList toShow;
    if (const GarageLevelObjects* old = Find(oldLevel)) toHide = old->Objects;
    if (const GarageLevelObjects* next = Find(newLevel)) {
        toShow = next->Objects;
        toShow.insert(toShow.end(), next->AdditiveObjects.begin(), next->AdditiveObjects.end());
    }
    // Has to run before the next line, which drops active objects from toShow: an active object
    // listed at both levels would no longer be found there and would be hidden.
    std::erase_if(toHide, [&](const auto& go) { return !go || !go->activeSelf() || Contains(toShow, go.get()); });
    std::erase_if(toShow, [](const auto& go) { return !go || go->activeSelf(); });
    // Ends before the camera is touched, so an unchanged section costs neither a pause nor a
    // flight.
    if (toHide.empty() && toShow.empty()) {
        Engine::Log::Info("Skipping section (" + gameObject()->name() + "), there is no objects to manipulate for new level");
        co_return;
    }

    Engine::VirtualCamera* camera = _virtualCamera.get();
    Engine::Transform* lookAt = camera ? camera->lookAt() : nullptr;
    const Engine::Vector3 initial = lookAt ? lookAt->position() : Engine::Vector3();
    // Without dynamic zoom, or when the first arriving object has no mesh renderer, this stays at
    // initial and the look-at moves below change nothing.
    Engine::Vector3 showPosition = initial;
    const float initialFov = camera ? camera->lens.FieldOfView : 0.0f;
    const float zoomFov = initialFov - DynamicZoomDegrees;
    if (_enableDynamicZoom && !toShow.empty())
        if (auto* renderer = toShow.front()->GetComponent<Engine::MeshRenderer>()) showPosition = renderer->bounds().center;

    if (camera) camera->SetPriority(ShowCameraPriority);
    if (sectionIndex > 0) {
        Engine::WaitForSeconds pause(PauseBetweenSections);
        co_await pause;
    }

    bool swapped = false;
    float time = 0.0f;
    while (time <= _cameraAnimationDuration) {
        const float t = _cameraAnimationDuration > 0.0f ? std::clamp(time / _cameraAnimationDuration, 0.0f, 1.0f) : 1.0f;
        if (camera) {
            camera->dolly().SetPathPosition(t);
            // The view closes in from t = 0.4 to 0.55, holds, and draws back from 0.65 to 0.8. At
            // t = 0.475, a is 0.5, so with dynamic zoom a field of view of 60 has come down to
            // 57.5.
            if (t >= 0.4f && t < 0.55f) {
                const float a = (t - 0.4f) / 0.15f;
                if (lookAt) lookAt->SetPosition(Engine::Vector3::Lerp(initial, showPosition, a));
                if (_enableDynamicZoom) camera->lens.FieldOfView = Lerp(initialFov, zoomFov, a);
            } else if (t >= 0.65f && t < 0.8f) {
                const float a = (t - 0.65f) / 0.15f;
                if (lookAt) lookAt->SetPosition(Engine::Vector3::Lerp(showPosition, initial, a));
                if (_enableDynamicZoom) camera->lens.FieldOfView = Lerp(zoomFov, initialFov, a);
            }
        }
        if (!swapped && t >= 0.5f) {
            swapped = true;
            SwapObjects(toHide, toShow);
        }
        co_await Engine::NextFrame();
        time += world()->time().deltaTime;
    }
    // A frame longer than half the flight must not skip the change.
    if (!swapped) SwapObjects(toHide, toShow);

    if (camera) {
        // Restored exactly, since the last frame inside the draw-back window stops short of a = 1
        // and a long frame can miss the window altogether.
        if (lookAt) lookAt->SetPosition(initial);
        camera->lens.FieldOfView = initialFov;
        camera->SetPriority(IdleCameraPriority);
        camera->dolly().SetPathPosition(0.0f);
    }
}

void GarageSection::SwapObjects(const ObjectList& toHide, const ObjectList& toShow)
{
    for (const auto& particles : _particleSystems)
        if (particles) particles->Play();
    for (const auto& go : toHide) {
        if (!go) continue;
        // AnimateOut leaves the object active, so the completion switches it off, testing target
        // because the object may be gone by then. Objects without a decoration, or inactive in the
        // hierarchy, are switched off at once.
        if (auto* decoration = go->GetComponent<GarageDecorationObject>(); decoration && go->activeInHierarchy()) {
            Engine::Ref<Engine::GameObject> target = go;
            decoration->AnimateOut(DisappearSeconds, [target] {
                if (target) target->SetActive(false);
            });
        } else {
            go->SetActive(false);
        }
    }
    for (const auto& go : toShow) {
        if (!go) continue;
        go->SetActive(true);
        if (auto* decoration = go->GetComponent<GarageDecorationObject>()) decoration->AnimateIn(AppearSeconds);
    }
}

} // namespace Garage::GarageScene::Decorations
