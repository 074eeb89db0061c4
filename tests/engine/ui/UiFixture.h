/*
 * Gives UI tests a ready canvas and short ways to create elements, place them and send them
 * touches. The constructor builds the canvas through the same Ui helper the tests use, so a
 * derived fixture can add children in its own constructor.
 */
#pragma once
// A world with one overlay canvas on the default 1080 x 1920 screen and helpers that build UI
// elements under it.
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/FrameDriver.h"

namespace Engine::Testing {

class UiFixture : public FrameDriver {
protected:
    UiFixture()
    {
        canvasObject = Ui("Canvas");
        canvas = canvasObject->AddComponent<Canvas>();
    }

    // Without a parent the object is created at the root, as the canvas is. The RectTransform
    // added here becomes the object's transform, which Rt relies on.
    GameObject* Ui(const std::string& name, GameObject* parent = nullptr)
    {
        GameObject* go = Create(name, parent != nullptr ? parent->transform() : nullptr);
        go->AddComponent<RectTransform>();
        return go;
    }
    // Null for an object whose transform is not a RectTransform.
    static RectTransform* Rt(GameObject* go) { return dynamic_cast<RectTransform*>(go->transform()); }

    // An image at a screen rectangle (bottom-left origin), directly under `parent`.
    GameObject* ImageAt(const std::string& name, Rect screen, GameObject* parent = nullptr)
    {
        GameObject* go = Ui(name, parent != nullptr ? parent : canvasObject);
        RectTransform* rt = Rt(go);
        // With anchors and pivot at the bottom left, the anchored position is the offset from the
        // parent's corner: x = 150 in a parent starting at 100 becomes 50. This holds while the
        // canvas scale is 1, as offsets and sizes are multiplied by it.
        rt->SetAnchors(Vector2::zero(), Vector2::zero());
        rt->SetPivot(Vector2::zero());
        const Rect parentWorld = Rt(go->parent())->worldRect();
        rt->SetAnchoredPosition(Vector2(screen.x - parentWorld.x, screen.y - parentWorld.y));
        rt->SetSizeDelta(screen.size());
        go->AddComponent<UiImage>();
        return go;
    }

    EventSystem& events() { return EventSystem::Of(world()); }
    // Press and release at one point with no frame step between them.
    void Tap(int finger, Vector2 at)
    {
        events().ProcessPointer(finger, at, PointerPhase::Began);
        events().ProcessPointer(finger, at, PointerPhase::Ended);
    }

    GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
};

} // namespace Engine::Testing
