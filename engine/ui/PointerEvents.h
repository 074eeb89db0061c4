#pragma once
// Pointer events the event system sends to UI elements, and the handler interfaces a
// component implements to receive them. A handler is found on the element hit or the nearest
// object above it that has one.
#include "engine/core/Object.h"
#include "engine/core/Vector2.h"

namespace Engine {

class GameObject;

enum class PointerPhase { Began, Moved, Stationary, Ended, Canceled };

struct PointerEventData {
    int PointerId = 0;
    Vector2 Position;
    Vector2 Delta;
    Vector2 PressPosition;
    bool Dragging = false;
    Ref<GameObject> PointerPress;   // the object that got the down
    Ref<GameObject> PointerCurrent; // the element under the pointer now
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};

} // namespace Engine
