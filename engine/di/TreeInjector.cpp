/*
 * Walks a tree depth first, handing each object's container down to its children. With installers
 * on a root and on its child, the child's requests try its own context, then the root's, then the
 * outer container.
 */
#include "engine/di/TreeInjector.h"

#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "engine/di/InstallerComponent.h"

#include <vector>

namespace Engine {

void TreeInjector::Inject(GameObject& root, DiContainer& container)
{
    // Chosen before the components are injected, so the object carrying the installers resolves
    // from its own context too.
    DiContainer& context = ContextFor(root, container);
    InjectComponents(root, context);
    // Children by Ref: an Inject that (wrongly) destroys objects must not leave us dangling.
    std::vector<Ref<GameObject>> children;
    for (int i = 0; i < root.childCount(); ++i)
        children.emplace_back(root.GetChild(i));
    for (auto& child : children)
        if (child)
            Inject(*child, context);
}

DiContainer& TreeInjector::ContextFor(GameObject& go, DiContainer& outer)
{
    std::vector<InstallerComponent*> installers;
    for (auto* installer : go.GetComponents<InstallerComponent>())
        if (!installer->_installsIntoScene)
            installers.push_back(installer);
    if (installers.empty())
        return outer;
    // A tree injected again keeps the context it already has.
    if (auto existing = installers.front()->_context)
        return *existing;
    auto context = std::make_shared<DiContainer>(&outer);
    // Stored before installing, so context() already answers inside InstallBindings.
    for (auto* installer : installers)
        installer->_context = context;
    // All install before Start, so a single made there can use bindings from any of them.
    for (auto* installer : installers)
        context->Install(*installer);
    context->Start();
    return *context;
}

void TreeInjector::InjectComponents(GameObject& go, DiContainer& container)
{
    std::vector<Ref<Component>> components;
    for (auto* component : go.GetComponents<Component>())
        components.emplace_back(component);
    // A component destroyed by an earlier Inject gives null here, and the cast of null skips it.
    for (auto& component : components)
        if (auto* injectable = dynamic_cast<IInjectable*>(component.get()))
            container.Inject(*injectable);
}

} // namespace Engine
