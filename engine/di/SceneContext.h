#pragma once
// The container of one scene and its start: (1) run the installers in order; (2) make the
// at-start singles in binding order; (3) fill the queued instances; (4) inject every object
// of the scene, inactive ones included, in tree order; (5) start the scene as one batch. So
// injection always precedes Awake. The container lives as long as the context.
#include "engine/di/DiContainer.h"
#include "engine/di/InstallerList.h"

#include <memory>

namespace Engine {

class InstallerComponent;
class Scene;

class SceneContext {
public:
    // parent: the app-wide container, or null for a scene that stands alone.
    explicit SceneContext(Scene& scene, DiContainer* parent = nullptr);
    SceneContext(const SceneContext&) = delete;
    SceneContext& operator=(const SceneContext&) = delete;

    DiContainer& container() { return _container; }
    Scene& scene() const { return _scene; }

    InstallerList& installers() { return _installers; }
    // An installer component of this scene that installs into the scene's container rather
    // than opening a context for its own subtree.
    void AddInstaller(InstallerComponent& installer);

    // Runs the start once; a second call logs a warning.
    void Run();
    bool hasRun() const { return _ran; }

private:
    Scene& _scene;
    DiContainer _container;
    InstallerList _installers;
    bool _ran = false;
};

} // namespace Engine
