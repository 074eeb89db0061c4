/*
 * Moves the hand on each update to one object of an optional list, by a route fixed at
 * construction. The ray route walks the list in order and stops at the first active object that
 * passes the visibility test. The other route compares distances and uses the projected centre of
 * the nearest object. Nothing is remembered between updates, and when no object qualifies the hand
 * is left alone.
 */
#include "tutorial/DetailingTutorialSubControllerTapAndHoldObject.h"

#include "core/ravkit/utils/TransformUtils.h"
#include "detailing/stages/ObjectsVisibilityUtil.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "tutorial/DetailingTutorialController.h"

namespace Tutorial {

DetailingTutorialSubControllerTapAndHoldObject::DetailingTutorialSubControllerTapAndHoldObject(
    DetailingTutorialController& parent, std::optional<TutorialObjects> objects, int layerMask, bool useRaycasts)
    : ADetailingTutorialSubControllerTapAndHold(parent), _objects(std::move(objects)), _layerMask(layerMask), _useRaycasts(useRaycasts)
{
}

Engine::GameObject* DetailingTutorialSubControllerTapAndHoldObject::ClosestObject(const Engine::Camera& camera,
                                                                                 const std::optional<TutorialObjects>& objects)
{
    if (!objects)
        return nullptr;
    const Engine::Vector3 eye = camera.transform()->position();
    Engine::GameObject* closest = nullptr;
    // This 0 is not a real distance: the first candidate gets in through the !closest test, which
    // then sets best.
    float best = 0.0f;
    for (const auto& object : *objects) {
        // View is judged by the object's own position, while PointAtClosest aims at the centre of
        // its renderers.
        if (!object || !object->activeSelf() || !IsInView(camera, object->transform()->position()))
            continue;
        // Squared distances sort like true ones without a square root: 3 and 4 units compare as 9
        // and 16.
        const float distance = (object->transform()->position() - eye).sqrMagnitude();
        // <= so that of two at the same distance the later one wins.
        if (!closest || distance <= best) {
            closest = object.get();
            best = distance;
        }
    }
    if (!closest)
        Engine::Log::Info("No objects");
    return closest;
}

void DetailingTutorialSubControllerTapAndHoldObject::PointAtFirstVisible(const Engine::Camera& camera)
{
    if (!_objects)
        return;
    // List order decides here, not distance, so reordering the list changes the object pointed at.
    for (const auto& object : *_objects) {
        Engine::Vector3 hit;
        if (object && object->activeSelf() &&
            Detailing::Utils::ObjectsVisibilityUtil::IsObjectVisibleByCamera(camera, *object->transform(), _layerMask, hit)) {
            PlaceHandAt(hit);
            return;
        }
    }
}

void DetailingTutorialSubControllerTapAndHoldObject::PointAtClosest(const Engine::Camera& camera)
{
    Engine::GameObject* closest = ClosestObject(camera, _objects);
    Engine::RectTransform* hand = Parent.Hand();
    if (!closest || !hand)
        return;
    const Engine::Vector3 screen =
        camera.WorldToScreenPoint(Ravkit::Modules::Utils::TransformUtils::GetCenterWorldPointByRenderers(*closest->transform()));
    const Engine::Vector2 size = Parent.ScreenSize();
    // The centre can fall outside the screen or behind the camera even when the object's position
    // is in view. The hand then goes to the middle: on a 1000 by 2000 screen, x = 1100 gives (500,
    // 1000).
    if (screen.x < 0.0f || screen.y < 0.0f || screen.z < 0.0f || screen.x > size.x || screen.y > size.y)
        hand->SetPosition(Engine::Vector3(size.x / 2.0f, size.y / 2.0f, 0.0f));
    else
        hand->SetPosition(Engine::Vector3(screen.x, screen.y, 0.0f));
}

void DetailingTutorialSubControllerTapAndHoldObject::OnUpdate()
{
    Engine::Camera* camera = Parent.MainCamera();
    if (!camera)
        return;
    if (_useRaycasts)
        PointAtFirstVisible(*camera);
    else
        PointAtClosest(*camera);
}

} // namespace Tutorial
