#pragma once
// The object model's state changes and the callbacks they send, in one place. Internal to
// engine/core: game code uses GameObject::SetActive, Component::SetEnabled and Destroy.
#include "engine/core/Object.h"

#include <vector>

namespace Engine {

class Component;
class GameObject;
class Object;
class Scene;
class World;

class Lifecycle {
public:
    // Recomputes activeInHierarchy below go (go included) and sends the callbacks: objects that
    // became active wake as one batch, objects that became inactive get OnDisable.
    static void RefreshActivation(GameObject* go);
    // The same over every root of a scene, as one batch (a scene's start).
    static void RefreshScene(Scene& scene);
    static void EnableComponent(Component* c);
    static void DisableComponent(Component* c);
    // Runs OnDisable and OnDestroy and frees the object (a component or a whole subtree).
    static void DestroyNow(Object* obj);

    static void SortByExecutionOrder(std::vector<Component*>& components);

private:
    static void Collect(GameObject* go, bool parentActive, std::vector<Component*>& woke,
                        std::vector<Component*>& slept);
    static void Wake(const std::vector<Component*>& batch);
    static void Apply(World& world, std::vector<Component*>& woke, std::vector<Component*>& slept);

    // The phases of a destroy; the callbacks go over the leaving components in tree order.
    static void DestroyObject(GameObject* go);
    static void DestroyComponent(Component* c);
    static void SendOnDisable(const std::vector<Ref<Component>>& going);
    static void SendOnDestroy(const std::vector<Ref<Component>>& going);
};

} // namespace Engine
