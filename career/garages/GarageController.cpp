/*
 * Turns the selected or requested garage id into a loaded scene. SelectGarage stores the
 * selection, then goes through LoadSelectedGarage to LoadGarage, which starts Co_LoadGarage or
 * queues the request while _isGarageSceneLoading is set. The routine waits first for the scene
 * loader and then for SetGarageInfo, whose stored data ends the second wait. Requests queued
 * meanwhile are answered from the same routine. Inject must come before selecting or loading,
 * because the required services are used without a null check.
 */
#include "career/garages/GarageController.h"

#include "car/Car.h"
#include "car/CarLoader.h"
#include "career/garages/GaragesCollection.h"
#include "core/cameras/CamerasManager.h"
#include "core/save/GameState.h"
#include "core/save/IPersistentManager.h"
#include "core/scenes/ISceneLoader.h"
#include "core/signals/GarageSignals.h"
#include "core/ui/loading/LoadingScreen.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/signals/SignalBus.h"

namespace Career {

void GarageController::Inject(Engine::DiContainer& container)
{
    _garagesCollection = container.Resolve<GaragesCollection>();
    _persistentManager = container.Resolve<Persistent::IPersistentManager>();
    _sceneLoader = container.Resolve<Core::Scenes::ISceneLoader>();
    // These three are optional, unlike the resolved services, so test the pointer at every use.
    _camerasManager = container.TryResolve<Cameras::CamerasManager>();
    _carLoader = container.TryResolve<Cars::CarLoader>();
    _loadingScreen = container.TryResolve<UI::LoadingScreen>();
    _signalBus = container.Resolve<Engine::SignalBus>();
}

// The save keeps the position in the owned list, not the id: with garages a and b owned, selecting
// b stores 1. True means the selection was stored, not that the scene loaded.
bool GarageController::SelectGarage(const std::string& garageId)
{
    auto game = _persistentManager->GetInstance<Persistent::GameState>();
    const int index = game->Garages ? game->Garages->GetOwnedGarageIndex(garageId) : -1;
    if (index < 0) {
        Engine::Log::Info("Garage is not unlocked");
        return false;
    }
    Engine::Log::Info("Selecting garage: <color=white>" + garageId + "</color>");
    game->Garages->SelectedGarageIndex = index;
    _persistentManager->SetDirty<Persistent::GameState>();
    LoadSelectedGarage();
    return true;
}

std::string GarageController::GetSelectedGarageId()
{
    auto game = _persistentManager->GetInstance<Persistent::GameState>();
    const GaragesState* garages = game ? game->Garages.get() : nullptr;
    if (!garages || !garages->OwnedGarages || garages->OwnedGarages->empty()) {
        Engine::Log::Info("player doesn't own any garage");
        return {};
    }
    // Guards the cast and the indexing below: with two owned garages, 0 and 1 pass, while -1 and 2
    // give an empty id.
    if (!garages->IsSelectedGarageValid()) {
        Engine::Log::Info("invalid selected garage index");
        return {};
    }
    return (*garages->OwnedGarages)[static_cast<size_t>(garages->SelectedGarageIndex)].GarageId;
}

bool GarageController::IsGarageSelected()
{
    auto game = _persistentManager->GetInstance<Persistent::GameState>();
    const GaragesState* garages = game ? game->Garages.get() : nullptr;
    // Makes the same tests as GetSelectedGarageId but writes nothing to the log.
    return garages && garages->OwnedGarages && !garages->OwnedGarages->empty() && garages->IsSelectedGarageValid();
}

const GarageInfo* GarageController::GetSelectedGarageInfo()
{
    const std::string id = GetSelectedGarageId();
    return id.empty() ? nullptr : _garagesCollection->Get(id);
}

bool GarageController::LoadSelectedGarage()
{
    const std::string id = GetSelectedGarageId();
    Engine::Log::Info("Trying to load selected garage: " + id);
    if (id.empty()) return false;
    // Cars move only after a load that really ran: an already loaded garage keeps them where they are.
    auto loadRan = std::make_shared<bool>(false);
    // The answer can arrive many frames later, so the reference is tested again before the cars
    // are moved.
    Engine::Ref<GarageController> self(this);
    LoadGarage(id, [self, loadRan](bool loaded) {
        if (self && loaded && *loadRan) self->PlaceCarsOnFirstSlot();
    });
    *loadRan = _isGarageSceneLoading;
    return true;
}

// Every loaded car gets the same position and rotation; without a slot, its transform or a car
// loader nothing moves.
void GarageController::PlaceCarsOnFirstSlot()
{
    GarageCarSlot* slot = _garageSceneData ? _garageSceneData->FirstSlot() : nullptr;
    if (!slot || !slot->CarPosition || !_carLoader) return;
    for (const auto& car : _carLoader->CarObjects)
        if (car) car->transform()->SetPositionAndRotation(slot->CarPosition->position(), slot->CarPosition->rotation());
}

void GarageController::LoadGarage(const std::string& garageId, LoadedCallback onLoaded)
{
    if (_isGarageSceneLoading) {
        // Answered once the running load has ended.
        Engine::Log::Info("Already loading garage");
        _waitingRequests.push_back({garageId, std::move(onLoaded)});
        return;
    }
    StartRoutine(Co_LoadGarage(garageId, std::move(onLoaded)));
}

void GarageController::SetGarageInfo(std::shared_ptr<Career::GarageSceneData> data)
{
    if (!data) {
        _garageSceneData = nullptr;
        return;
    }
    _garageSceneData = std::move(data);
    if (_camerasManager && _garageSceneData->GarageView) _camerasManager->ActivateCamera(_garageSceneData->GarageView.get());
}

void GarageController::AnswerWaitingRequests()
{
    // The list is taken out first because a callback may call LoadGarage, which can append to
    // _waitingRequests during the loop.
    auto waiting = std::move(_waitingRequests);
    _waitingRequests.clear();
    for (WaitingRequest& request : waiting) {
        // Only requests for the garage that was loaded succeed: if a was loading while a and b
        // were requested, a gets true and b gets false, and b is not loaded afterwards.
        const bool loaded = !request.GarageId.empty() && request.GarageId == _loadedGarageId && _garageSceneData;
        if (!loaded) Engine::Log::Error("Garage " + request.GarageId + " was not loaded: another garage load was running");
        if (request.OnLoaded) request.OnLoaded(loaded);
    }
}

// Both parameters are taken by value so that they live in the coroutine's frame; a reference to
// the caller's string could dangle after the first co_await. The answer lambda may therefore
// capture onLoaded by reference.
Engine::Routine GarageController::Co_LoadGarage(std::string garageId, LoadedCallback onLoaded)
{
    auto answer = [&onLoaded](bool loaded) {
        if (onLoaded) onLoaded(loaded);
    };
    _loadingProgress = 0.0f;
    if (garageId.empty()) {
        Engine::Log::Error("Given Garage Id is empty, skipping");
        answer(false);
        co_return;
    }
    Engine::Log::Info("started garage loading: " + garageId);
    const GarageInfo* info = _garagesCollection->Get(garageId);
    if (!info) {
        Engine::Log::Error("Couldn't find garage of id: " + garageId);
        answer(false);
        co_return;
    }
    const std::string sceneId = info->SceneInfo;
    if (_sceneLoader->IsLoaded(sceneId)) {
        Engine::Log::Info("Garage " + garageId + " is already loaded.");
        answer(true);
        co_return;
    }
    if (info->GarageType == GarageInfo::EGarageType::Vexmor && _loadingScreen) _loadingScreen->SetVexmorArt();
    if (_loadingScreen) _loadingScreen->TaskStarted();
    _sceneLoader->UnloadAll();
    _isGarageSceneLoading = true;
    // Cleared before Load, so the later wait for data can end only with what is registered from
    // here on, not with the previous garage's data.
    _garageSceneData = nullptr;
    _loadedGarageId = garageId;
    // Shared with the loader's answer, which may come after this routine has gone.
    auto sceneFailed = std::make_shared<bool>(false);
    _sceneLoader->Load(sceneId, true, [sceneFailed](bool succeeded) { *sceneFailed = !succeeded; });
    // A scene the loader does not know never arrives: end here instead of waiting for its data.
    if (!_sceneLoader->IsLoaded(sceneId)) *sceneFailed = true;

    Engine::WaitWhile sceneLoading([this, sceneFailed] { return !*sceneFailed && _sceneLoader->IsLoading(); });
    co_await sceneLoading;
    if (!*sceneFailed) {
        _loadingProgress = 0.3f;
        Engine::Log::Info("Scene loaded, waiting for garage scene data");
        // A loaded scene has not necessarily registered its data yet. The failure flag is tested
        // here as well, since the loader may report a failure late.
        Engine::WaitWhile noData([this, sceneFailed] { return !*sceneFailed && !_garageSceneData; });
        co_await noData;
    }
    if (*sceneFailed) {
        Engine::Log::Error("Couldn't load the scene of garage " + garageId);
        // The state is reset before anyone is answered, so a callback can start a new load at
        // once; an empty id matches no waiting request.
        _isGarageSceneLoading = false;
        _loadedGarageId.clear();
        if (_loadingScreen) _loadingScreen->TaskCompleted();
        answer(false);
        AnswerWaitingRequests();
        co_return;
    }
    _loadingProgress = 0.5f;
    // IsLoading() turns false here, before the settle wait, while progress stays at 0.5 and the
    // requester is still unanswered.
    _isGarageSceneLoading = false;
    Engine::WaitWhile otherLoad([this] { return _isGarageSceneLoading; });
    co_await otherLoad;
    co_await Engine::WaitForSeconds(SettleSeconds);
    if (_loadingScreen) _loadingScreen->TaskCompleted();
    _loadingProgress = 1.0f;
    // The requester hears first, then the queued requests, and the signal comes last.
    answer(true);
    AnswerWaitingRequests();
    _signalBus->Fire(Garage::Signals::GarageLoadedSignal());
    Engine::Log::Info("Garage loading completed");
}

} // namespace Career
