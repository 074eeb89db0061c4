#pragma once
// Injects an object tree: every component that takes injection, inactive ones included, in
// tree order (an object before its children, children in sibling order). An object carrying
// installer components starts a child container for its subtree first; contexts nest.
namespace Engine {

class DiContainer;
class GameObject;

class TreeInjector {
public:
    static void Inject(GameObject& root, DiContainer& container);

private:
    static DiContainer& ContextFor(GameObject& go, DiContainer& outer);
    static void InjectComponents(GameObject& go, DiContainer& container);
};

} // namespace Engine
