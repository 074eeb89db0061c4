/*
 * Starts a scene from its own container, so that objects already in the scene can resolve what the
 * installers bound before they wake.
 */
#include "engine/di/SceneContext.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/di/InstallerComponent.h"

#include <vector>

namespace Engine {

SceneContext::SceneContext(Scene& scene, DiContainer* parent) : _scene(scene), _container(parent)
{
    _container.SetObjectScene(&scene);
}

void SceneContext::AddInstaller(InstallerComponent& installer)
{
    // ContextFor skips installers with this flag, so it must be set before the tree is injected.
    installer._installsIntoScene = true;
    _installers.Add(installer);
}

void SceneContext::Run()
{
    if (_ran) {
        Log::Warning("SceneContext: the scene '" + _scene.name() + "' has already been started");
        return;
    }
    _ran = true;
    // Only logged: the run goes on, and these objects are still injected, though after waking.
    if (_scene.isStarted())
        Log::Error("SceneContext: the scene '" + _scene.name() + "' was started before its container; its objects woke uninjected");
    // The scene's own objects, taken before installing: what the container makes while it
    // installs and starts, it injects itself.
    std::vector<Ref<GameObject>> roots;
    for (GameObject* root : _scene.GetRootGameObjects())
        roots.emplace_back(root);

    _installers.InstallInto(_container);
    _container.Start();
    // A root destroyed while the container installed or started reads empty here and is skipped.
    for (auto& root : roots)
        if (root)
            _container.InjectGameObject(*root);
    _scene.Start();
}

} // namespace Engine
