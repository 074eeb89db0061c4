#pragma once
#include "engine/core/GameObject.h"

namespace Utils {

class SceneObjectUtils {
public:
    // The object and, depth first, every descendant.
    static void SetLayer(Engine::GameObject& object, int layer) { object.SetLayerRecursively(layer); }

    template <typename T>
    static T* GetOrCreateComponent(Engine::GameObject& object)
    {
        if (T* existing = object.GetComponent<T>())
            return existing;
        return object.AddComponent<T>();
    }
};

} // namespace Utils
