/*
 * Looks up a scene builder by name and starts a world routine that swaps the caller's scene for a
 * newly built one.
 */
#include "services/consent/OpenScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/routines/Routine.h"

namespace Services::Consent {
namespace {

// The old scene comes by id and the builder by value, since the calling component may be gone when
// this resumes.
Engine::Routine Co_Replace(Engine::World* world, int sceneId, std::string name, OpenScene::SceneBuilder build)
{
    co_await Engine::NextFrame();
    if (Engine::Scene* old = world->FindScene(sceneId)) world->UnloadScene(*old);
    Engine::Scene& scene = world->CreateScene(name);
    world->SetActiveScene(&scene);
    // The builder fills the active scene, so the switch above must come first.
    build();
    scene.Start();
}

} // namespace

void OpenScene::PerfromOpenScene(const std::string& name)
{
    const auto it = _scenes.find(name);
    if (it == _scenes.end()) {
        Engine::Log::Error("OpenScene: no scene named '" + name + "'");
        return;
    }
    // The routine runs on the world: this component goes with its scene.
    world()->routines().Start(Co_Replace(world(), gameObject()->scene()->id(), name, it->second));
}

} // namespace Services::Consent
