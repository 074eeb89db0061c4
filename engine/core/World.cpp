/*
 * Runs the frame loop and keeps the lists that feed it: components waiting for Start, objects
 * waiting to be destroyed, and a cached walk of the live components. The object model fills the
 * queues through QueueStart and QueueDestroy, and Tick drains them at fixed steps. The cached walk
 * is rebuilt only when the structure version has moved since it was built. Component callbacks go
 * through Guarded, so one that throws is logged and the walk carries on. The Time functions at the
 * end read whichever World is current.
 */
#include "engine/core/World.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <unordered_set>

namespace Engine {
namespace {
World* g_current = nullptr;
} // namespace

World::World() : _routines(*this)
{
    // Worlds nest: the new one becomes current and the destructor puts back the one remembered
    // here, which is only right when worlds are destroyed newest first.
    _previous = g_current;
    g_current = this;
    // Id 0 stays unique because _nextSceneId starts at 1. This scene is kept out of _scenes, so
    // neither FindScene returns it, while scenes() lists it first.
    _persistentOwner = std::make_unique<Scene>(*this, "DontDestroyOnLoad", 0, true);
    _persistent = _persistentOwner.get();
    _persistent->_started = true;
}

World::~World()
{
    // Routines first (their frames may refer to components), then scenes, then systems.
    _pendingStarts.clear();
    _pendingDestroys.clear();
    _order.clear();
    while (!_scenes.empty()) {
        _scenes.back().reset();
        _scenes.pop_back();
    }
    _persistentOwner.reset();
    MarkStructureChanged(); // nothing a kept scene walk found is left
    // Systems outlive the scenes so that objects being torn down can still reach them through
    // GetSystem.
    _systems.clear();
    if (g_current == this)
        g_current = _previous;
}

World* World::Current() { return g_current; }

void World::SetActiveScene(Scene* scene) { _active = scene; }

Scene& World::CreateScene(const std::string& name)
{
    _scenes.push_back(std::make_unique<Scene>(*this, name, _nextSceneId++, false));
    Scene& scene = *_scenes.back();
    if (!_active)
        _active = &scene;
    return scene;
}

void World::UnloadScene(Scene& scene)
{
    if (&scene == _persistent) {
        Log::Error("The persistent scene can't be unloaded");
        return;
    }
    for (GameObject* root : scene.GetRootGameObjects())
        Lifecycle::DestroyNow(root);
    auto it = std::find_if(_scenes.begin(), _scenes.end(), [&](auto& s) { return s.get() == &scene; });
    if (it == _scenes.end())
        return;
    // Moved out before the erase, so the scene lives until this function returns and its address
    // can still be compared with _active. The oldest remaining scene takes over as active.
    auto owned = std::move(*it);
    _scenes.erase(it);
    if (_active == owned.get())
        _active = _scenes.empty() ? nullptr : _scenes.front().get();
    MarkStructureChanged();
}

Scene* World::FindScene(const std::string& name) const
{
    for (auto& s : _scenes)
        if (s->name() == name)
            return s.get();
    return nullptr;
}

Scene* World::FindScene(int id) const
{
    for (auto& s : _scenes)
        if (s->id() == id)
            return s.get();
    return nullptr;
}

std::vector<Scene*> World::scenes() const
{
    std::vector<Scene*> out{_persistent};
    for (auto& s : _scenes)
        out.push_back(s.get());
    return out;
}

void World::ReportException(const std::string& context, const char* what)
{
    Log::Error(std::string("Exception: ") + what, context);
}

// A component waits in the queue at most once. One that was disabled before its turn is skipped by
// RunStarts with _started still false, so it can be queued again.
void World::QueueStart(Component* component)
{
    if (component->_startQueued || component->_started)
        return;
    component->_startQueued = true;
    _pendingStarts.emplace_back(component);
}

// A delay of zero or less means the next flush, and repeats of it are dropped. Positive delays
// count scaled game time: 2 seconds at a time scale of 0.5 take 4 unscaled seconds, and at scale 0
// they don't run down.
void World::QueueDestroy(Object* obj, float delaySeconds)
{
    if (!obj)
        return;
    if (delaySeconds <= 0.0f) {
        if (obj->_destroyRequested)
            return;
        obj->_destroyRequested = true;
    }
    _pendingDestroys.push_back({Ref<Object>(obj), _time.time + std::max(0.0f, delaySeconds), delaySeconds <= 0.0f});
}

void World::FlushDestroys()
{
    if (_pendingDestroys.empty())
        return;
    std::vector<PendingDestroy> due;
    std::vector<PendingDestroy> later;
    for (auto& d : _pendingDestroys)
        (d.endOfFrame || d.dueTime <= _time.time ? due : later).push_back(std::move(d));
    // The remaining entries are stored before anything is destroyed, so a destroy queued from
    // inside DestroyNow joins the new list and waits for the next flush.
    _pendingDestroys = std::move(later);
    for (auto& d : due)
        if (Object* obj = d.object.get())
            Lifecycle::DestroyNow(obj);
}

std::vector<Ref<Component>> World::TakePendingStarts()
{
    std::vector<Ref<Component>> batch;
    batch.swap(_pendingStarts);
    // Clearing the flag lets a component queue again while this batch is still waiting to run.
    for (auto& ref : batch)
        if (Component* c = ref.get())
            c->_startQueued = false;
    return batch;
}

void World::RunStarts(const std::vector<Ref<Component>>& batch)
{
    if (batch.empty())
        return;
    // By (execution order, tree order) as the tree stands now, the order Update walks.
    std::unordered_set<const Component*> due;
    for (auto& ref : batch)
        if (Component* c = ref.get())
            due.insert(c);
    RefreshOrder();
    std::vector<Ref<Component>> ordered;
    for (auto& ref : _order)
        if (due.contains(ref.get()))
            ordered.push_back(ref);
    // Components enabled while these Start run begin in the next frame.
    for (auto& ref : ordered) {
        // Checked again for each component because an earlier Start in this loop may have
        // destroyed or disabled it.
        Component* c = ref.get();
        if (!c || c->_started || !c->isActiveAndEnabled())
            continue;
        // Set before the call, so a Start that throws is not repeated and the component still gets
        // its updates.
        c->_started = true;
        Guarded(c->name(), [c] { c->Start(); });
    }
}

// Adds a parent's components before its children's; an inactive object ends the walk for its whole
// subtree.
void World::CollectLive(GameObject* go, std::vector<Component*>& out)
{
    if (!go->activeInHierarchy())
        return;
    for (auto& c : go->components())
        if (c->_onEnableCalled && !c->_destroyed)
            out.push_back(c.get());
    for (int i = 0; i < go->childCount(); ++i)
        CollectLive(go->GetChild(i), out);
}

// The versions begin at 1 and 0, so the first call builds the list. A structure change that skips
// MarkStructureChanged leaves the old order in use.
void World::RefreshOrder()
{
    if (_orderVersion == _structureVersion)
        return;
    std::vector<Component*> live;
    for (Scene* scene : scenes())
        for (GameObject* root : scene->GetRootGameObjects())
            CollectLive(root, live);
    Lifecycle::SortByExecutionOrder(live);
    _order.assign(live.begin(), live.end());
    _orderVersion = _structureVersion;
}

void World::RunUpdates(bool late)
{
    RefreshOrder();
    // The cached order is a snapshot of Refs: destroys and re-parenting during the walk are safe.
    auto order = _order;
    for (auto& ref : order) {
        Component* c = ref.get();
        // The flags are read at each component's turn, so one disabled earlier in the walk is
        // skipped, and nothing is updated before its Start.
        if (!c || !c->_started || !c->_onEnableCalled || c->_destroyed)
            continue;
        if (late)
            Guarded(c->name(), [c] { c->LateUpdate(); });
        else
            Guarded(c->name(), [c] { c->Update(); });
    }
}

void World::RunSystems(void (IWorldSystem::*phase)())
{
    // By index: a callback may add a system (first use of a UI or tween service) mid-walk.
    for (std::size_t i = 0; i < _systems.size(); ++i)
        (_systems[i].system.get()->*phase)();
}

void World::Tick(float unscaledDelta)
{
    World* previous = g_current;
    g_current = this;

    // 1. time
    _time.unscaledDeltaTime = unscaledDelta;
    // With a scale of 0.5, a delta of 0.02 advances time by 0.01 and unscaledTime by 0.02.
    _time.deltaTime = unscaledDelta * _time.timeScale;
    _time.unscaledTime += unscaledDelta;
    _time.time += _time.deltaTime;
    // Summed from the deltas passed in rather than read from a clock, so stepped runs give
    // repeatable values.
    _time.realtimeSinceStartup += unscaledDelta;
    ++_time.frameCount;
    using Clock = std::chrono::steady_clock;
    const Clock::time_point frameStart = Clock::now();

    // Components enabled from here on, by input handlers and HTTP completions too, start next frame.
    const std::vector<Ref<Component>> starting = TakePendingStarts();
    // 2. input and other platform polling
    RunSystems(&IWorldSystem::OnPollInput);
    // 3. Start for components enabled before this frame
    RunStarts(starting);
    // 4. UI pointer events
    RunSystems(&IWorldSystem::OnUIEvents);
    // 5. Update, routines, tweens and animations
    RunUpdates(false);
    _routines.ResumeAfterUpdate();
    RunSystems(&IWorldSystem::OnAfterUpdate);
    // 6. LateUpdate, cameras, layout
    RunUpdates(true);
    RunSystems(&IWorldSystem::OnAfterLateUpdate);
    // 7. render
    const Clock::time_point renderStart = Clock::now();
    RunSystems(&IWorldSystem::OnRender);
    const Clock::time_point renderEnd = Clock::now();
    // 8. end of frame
    _inEndOfFrame = true;
    _routines.ResumeAtEndOfFrame();
    _endOfFrame.Invoke();
    RunSystems(&IWorldSystem::OnEndOfFrame);
    // Destroys come last, so end-of-frame routines, handlers and systems still find the objects
    // that go this frame.
    FlushDestroys();
    _inEndOfFrame = false;
    const auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
    // Work is everything around the drawing: 4 ms before it, 3 ms of it and 1 ms after give WorkMs
    // 5 and RenderMs 3.
    _lastFrameCost = {ms(renderStart - frameStart) + ms(Clock::now() - renderEnd), ms(renderEnd - renderStart)};

    // Without an earlier world this one stays current, so Time keeps working between ticks.
    g_current = previous ? previous : this;
}

void World::StepFrames(int frames)
{
    for (int i = 0; i < frames; ++i)
        Step();
}

void World::StepSeconds(double seconds)
{
    // Rounds up to whole frames: 1.1 seconds at a step of 0.25 is 4.4, so 5 frames. The tiny
    // subtraction stops a quotient just above a whole number from adding one.
    const int frames = static_cast<int>(std::ceil(seconds / _fixedStep - 1e-9));
    StepFrames(std::max(frames, 0));
}

// A limit of 3 allows three steps and four checks; a limit of 0 checks once without stepping.
bool World::RunUntil(const std::function<bool()>& pred, int maxFrames)
{
    for (int i = 0; i < maxFrames; ++i) {
        if (pred())
            return true;
        Step();
    }
    return pred();
}

void World::SetApplicationPaused(bool paused)
{
    RefreshOrder();
    auto order = _order;
    for (auto& ref : order)
        if (Component* c = ref.get())
            Guarded(c->name(), [c, paused] { c->OnApplicationPause(paused); });
}

// -- Time ----------------------------------------------------------------------------------------

namespace {
const FrameTime& CurrentTime()
{
    static const FrameTime none;
    World* w = World::Current();
    return w ? w->time() : none;
}
} // namespace

float Time::deltaTime() { return CurrentTime().deltaTime; }
float Time::unscaledDeltaTime() { return CurrentTime().unscaledDeltaTime; }
// Narrowing costs precision in long sessions: past 16384 seconds neighbouring floats are about 2
// ms apart, and timeAsDouble avoids that.
float Time::time() { return static_cast<float>(CurrentTime().time); }
double Time::timeAsDouble() { return CurrentTime().time; }
float Time::unscaledTime() { return static_cast<float>(CurrentTime().unscaledTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(CurrentTime().realtimeSinceStartup); }
float Time::timeScale() { return CurrentTime().timeScale; }
void Time::SetTimeScale(float scale)
{
    if (World* w = World::Current())
        w->SetTimeScale(scale);
}
long long Time::frameCount() { return CurrentTime().frameCount; }

} // namespace Engine
