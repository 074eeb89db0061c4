#pragma once
// The World owns the scenes, the frame loop and the frame-wide systems. Everything runs on the
// main thread; the World being ticked is World::Current().
#include "engine/core/Scene.h"
#include "engine/core/SceneQueryCache.h"
#include "engine/core/Time.h"
#include "engine/core/WorldSystem.h"
#include "engine/events/Event.h"
#include "engine/routines/RoutineScheduler.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace Engine {

class Component;
class GameObject;
class Object;

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World* Current();

    // -- scenes
    Scene& persistentScene() { return *_persistent; }
    Scene* activeScene() const { return _active; }
    void SetActiveScene(Scene* scene);
    // A new scene, not started: build and inject it, then Start() it. The first one becomes active.
    Scene& CreateScene(const std::string& name);
    // Destroys every object of the scene now and removes it.
    void UnloadScene(Scene& scene);
    Scene* FindScene(const std::string& name) const;
    Scene* FindScene(int id) const;
    std::vector<Scene*> scenes() const;

    // -- frame
    void Tick(float unscaledDeltaSeconds);
    void Step() { Tick(_fixedStep); }
    void StepFrames(int frames);
    void StepSeconds(double seconds);
    // Steps until pred() holds (checked before each frame); false if maxFrames ran out first.
    bool RunUntil(const std::function<bool()>& pred, int maxFrames);
    void SetFixedStep(float seconds) { _fixedStep = seconds; }
    float fixedStep() const { return _fixedStep; }
    const FrameTime& time() const { return _time; }
    // Wall-clock cost of the last whole frame: its game work (input to layout) and its drawing.
    struct FrameCost {
        double WorkMs = 0.0;
        double RenderMs = 0.0;
    };
    const FrameCost& lastFrameCost() const { return _lastFrameCost; }
    void SetTimeScale(float scale) { _time.timeScale = scale; }
    bool isInEndOfFrame() const { return _inEndOfFrame; }

    // -- systems
    template <typename T>
    T& AddSystem(std::unique_ptr<T> system)
    {
        T& ref = *system;
        _systems.push_back({std::type_index(typeid(T)), std::move(system)});
        return ref;
    }
    template <typename T, typename... Args>
    T& EmplaceSystem(Args&&... args) { return AddSystem(std::make_unique<T>(std::forward<Args>(args)...)); }
    template <typename T>
    T* GetSystem() const
    {
        for (auto& s : _systems)
            if (auto* t = dynamic_cast<T*>(s.system.get()))
                return t;
        return nullptr;
    }

    RoutineScheduler& routines() { return _routines; }

    // Raised at the end of every frame, after end-of-frame routines (the save manager writes here).
    EventSink<> endOfFrame() { return _endOfFrame; }

    // Sends OnApplicationPause to every live component.
    void SetApplicationPaused(bool paused);
    void RequestQuit() { _quitRequested = true; }
    bool quitRequested() const { return _quitRequested; }

    // -- used by the object model
    void QueueStart(Component* component);
    void QueueDestroy(Object* obj, float delaySeconds);
    void MarkStructureChanged() { ++_structureVersion; }
    unsigned long long structureVersion() const { return _structureVersion; }
    SceneQueryCache& sceneQueries() { return _sceneQueries; }
    void FlushDestroys(); // runs due destroys now (end of frame)

    // Catch-and-log boundary around one callback into game code.
    template <typename F>
    static void Guarded(const std::string& context, F&& f)
    {
        try {
            f();
        } catch (const std::exception& e) {
            ReportException(context, e.what());
        } catch (...) {
            ReportException(context, "unknown exception");
        }
    }

private:
    struct SystemEntry {
        std::type_index type;
        std::unique_ptr<IWorldSystem> system;
    };
    struct PendingDestroy {
        Ref<Object> object;
        double dueTime;
        bool endOfFrame;
    };

    static void ReportException(const std::string& context, const char* what);
    void RunSystems(void (IWorldSystem::*phase)());
    std::vector<Ref<Component>> TakePendingStarts();
    void RunStarts(const std::vector<Ref<Component>>& batch);
    void RunUpdates(bool late);
    void RefreshOrder();
    void CollectLive(GameObject* go, std::vector<Component*>& out);

    std::unique_ptr<Scene> _persistentOwner;
    Scene* _persistent = nullptr;
    std::vector<std::unique_ptr<Scene>> _scenes;
    Scene* _active = nullptr;
    int _nextSceneId = 1;

    FrameTime _time;
    FrameCost _lastFrameCost;
    float _fixedStep = 1.0f / 60.0f;
    bool _inEndOfFrame = false;
    bool _quitRequested = false;

    RoutineScheduler _routines;
    std::vector<SystemEntry> _systems;
    Event<> _endOfFrame;

    std::vector<Ref<Component>> _pendingStarts;
    std::vector<PendingDestroy> _pendingDestroys;

    // Update order cache, rebuilt when the structure changed since it was built.
    unsigned long long _structureVersion = 1;
    unsigned long long _orderVersion = 0;
    std::vector<Ref<Component>> _order;
    SceneQueryCache _sceneQueries;

    World* _previous = nullptr;
};

} // namespace Engine
