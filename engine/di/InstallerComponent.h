#pragma once
// An installer that lives on an object of the tree and references the objects around it.
// Unless a SceneContext lists it, it opens a context for its subtree: when the tree is
// injected, the installers on its object fill one child container, and that subtree is
// injected from it (requests it cannot answer go to the outer container).
#include "engine/core/Component.h"
#include "engine/di/IInstaller.h"

#include <memory>

namespace Engine {

class DiContainer;

class InstallerComponent : public Component, public IInstaller {
public:
    // The subtree's container; null until the tree was injected, and for an installer that
    // installs into its scene's container instead.
    DiContainer* context() const { return _context.get(); }
    bool installsIntoScene() const { return _installsIntoScene; }

private:
    friend class TreeInjector;
    friend class SceneContext;

    std::shared_ptr<DiContainer> _context; // shared by every installer on the same object
    bool _installsIntoScene = false;
};

} // namespace Engine
