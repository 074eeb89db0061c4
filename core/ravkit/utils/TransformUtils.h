#pragma once
// Operations on a transform's subtree.
#include "engine/core/Bounds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Ravkit::Modules::Utils {

class TransformUtils {
public:
    // Union of the world bounds of every renderer on an active object at or below transform;
    // without one a box of 0.1 on every axis around the transform's position.
    static Engine::Bounds GetBounds(const Engine::Transform& transform);
    // The centre of that union; without a renderer the transform's position.
    static Engine::Vector3 GetCenterWorldPointByRenderers(const Engine::Transform& transform);

    // The centre of the box around every 2D collider on an active object at or below
    // transform; without one the zero vector (not the transform's position).
    static Engine::Vector3 GetCenterWorldPointByColliders(const Engine::Transform& transform);

    // Destroys every direct child's object at the end of the frame.
    static void DestroyChildren(Engine::Transform& transform);

    // The same, only for children whose object has a T.
    template <typename T>
    static void DestroyChildren(Engine::Transform& transform)
    {
        for (int i = 0; i < transform.childCount(); ++i) {
            Engine::GameObject* child = transform.GetChild(i)->gameObject();
            if (child->GetComponent<T>())
                Engine::Destroy(child);
        }
    }
};

} // namespace Ravkit::Modules::Utils
