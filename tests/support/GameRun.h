#pragma once
// The whole game (its own code path: both containers, the boot of the main scene, the real
// states) over a save the test prepares, with a quick test car behind the catalogue's first
// car, so a job's car loads in a few frames.
#include "career/jobs/GameJob.h"
#include "core/installers/GameComposition.h"
#include "core/save/GameState.h"
#include "core/states/AAppState.h"
#include "engine/core/World.h"
#include "tutorial/TutorialStep.h"

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace GameFlowTesting {

// The id of a car the catalogue has; its model is swapped for the quick test car.
std::string TestCarId();

// A new player's save that owns and selects the first garage.
std::shared_ptr<Persistent::GameState> SaveWithGarage();
// An active job of the test car whose given stages are enabled.
std::shared_ptr<Career::GameJob> Job(std::vector<Career::EGameJobStage> stages);

// A save whose current job has finished its one stage: it boots into the job-completed screen.
std::shared_ptr<Persistent::GameState> SaveWithCompletedJob();

// One run of the game in a world; several can follow each other over the same data folder.
class GameRun {
public:
    // The save is handed in before the main scene starts (none: read the save files).
    GameRun(Engine::World& world, std::shared_ptr<Persistent::GameState> save, std::vector<Tutorial::TutorialStep> steps = {});

    Engine::DiContainer& main() { return *_game.mainContainer(); }
    Core::Installers::GameComposition& game() { return _game; }
    template <typename T>
    T* Resolve()
    {
        return main().Resolve<T>();
    }
    Persistent::GameState& Save();
    Core::States::AAppState* Current();
    template <typename TState>
    bool IsIn()
    {
        return dynamic_cast<TState*>(Current()) != nullptr;
    }
    template <typename TState>
    bool RunUntilIn(int maxFrames = 900)
    {
        return _world.RunUntil([this] { return IsIn<TState>(); }, maxFrames);
    }
    // The targets of every state change requested so far, by class name.
    const std::vector<std::string>& Requested() const { return *_requested; }

private:
    Engine::World& _world;
    Core::Installers::GameComposition _game;
    std::shared_ptr<std::vector<std::string>> _requested = std::make_shared<std::vector<std::string>>();
};

} // namespace GameFlowTesting
