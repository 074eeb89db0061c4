#pragma once
// Putting back and the window hints: the hand holds on an object of a list. With ray tests it
// takes the first object really seen from the main camera and points where the sight line
// meets it; without, the nearest object in view (the later one on a tie).
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "tutorial/ADetailingTutorialSubControllerTapAndHold.h"
#include "tutorial/DetailingTutorialData.h"

#include <optional>

namespace Tutorial {

class DetailingTutorialSubControllerTapAndHoldObject : public ADetailingTutorialSubControllerTapAndHold {
public:
    // objects: none for the window hints (the hand then stays where it is).
    DetailingTutorialSubControllerTapAndHoldObject(DetailingTutorialController& parent, std::optional<TutorialObjects> objects,
                                                   int layerMask, bool useRaycasts);

    // The nearest active object in the camera's view; none (logged) when no object qualifies.
    static Engine::GameObject* ClosestObject(const Engine::Camera& camera, const std::optional<TutorialObjects>& objects);

protected:
    void OnUpdate() override;

private:
    void PointAtFirstVisible(const Engine::Camera& camera);
    void PointAtClosest(const Engine::Camera& camera);

    std::optional<TutorialObjects> _objects;
    int _layerMask;
    bool _useRaycasts;
};

} // namespace Tutorial
