#pragma once
// The three callbacks of an object pool of components: taken objects are activated, returned
// ones deactivated, dropped ones destroyed.
#include "engine/core/GameObject.h"

namespace Utils {

template <typename T>
class GenericObjectPoolUtils {
public:
    static void OnTakeFromPool(T* item)
    {
        if (item)
            item->gameObject()->SetActive(true);
    }
    static void OnReturnToPool(T* item)
    {
        if (item)
            item->gameObject()->SetActive(false);
    }
    static void OnDestroyPoolObject(T* item)
    {
        if (item)
            Engine::Destroy(item->gameObject());
    }
};

} // namespace Utils
