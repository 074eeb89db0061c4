/*
 * Connects game signals, the saved album and the photo files. Finished jobs and tuned cars arrive
 * over the signal bus and become entries in the CollectionsState held by GameState; photos are
 * submitted separately, stored as files, and linked to their entry by GUID. Album access goes
 * through State(), which makes sure both lists exist, and reported cars and stored photos mark
 * GameState dirty. Dependencies must be supplied before OnEnable, or no signal is subscribed.
 */
#include "career/collections/CollectionsSystem.h"

#include "career/collections/CollectionsState.h"
#include "career/jobs/GameJob.h"
#include "core/save/GameState.h"
#include "core/save/IPersistentManager.h"
#include "core/signals/GameSignals.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Guid.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/render/Texture2D.h"
#include "engine/signals/SignalBus.h"

#include <algorithm>
#include <memory>

namespace Career {

void CollectionsSystem::Inject(Engine::DiContainer& container)
{
    _persistent = container.Resolve<Persistent::IPersistentManager>();
    _bus = container.Resolve<Engine::SignalBus>();
    _photos = container.Resolve<CollectionsPhotosStorage>();
}

void CollectionsSystem::Construct(Persistent::IPersistentManager& persistent, Engine::SignalBus& bus,
                                  CollectionsPhotosStorage& photos)
{
    _persistent = &persistent;
    _bus = &bus;
    _photos = &photos;
}

// Creates the album on first access and validates it each time, which is what lets callers
// dereference DetailedCars and TunedCars without a test. A GameState has to exist by then; Start
// checks for one before calling this.
CollectionsState& CollectionsSystem::State()
{
    auto game = _persistent->GetInstance<Persistent::GameState>();
    if (!game->Collections) game->Collections = std::make_shared<CollectionsState>();
    game->Collections->Validate();
    return *game->Collections;
}

// -- signals -----------------------------------------------------------------------------------

void CollectionsSystem::OnEnable()
{
    // Without a bus the component hears no signals, but its album methods can still be called
    // directly.
    if (!_bus) return;
    _bus->Subscribe<Core::Signals::GameJobCompletedSignal>(this, &CollectionsSystem::HandleGameJobCompleted);
    _bus->Subscribe<Core::Signals::CarTunedSignal>(this, &CollectionsSystem::HandleCarTuned);
}

void CollectionsSystem::OnDisable()
{
    if (!_bus) return;
    _bus->Unsubscribe<Core::Signals::GameJobCompletedSignal>(this, &CollectionsSystem::HandleGameJobCompleted);
    _bus->Unsubscribe<Core::Signals::CarTunedSignal>(this, &CollectionsSystem::HandleCarTuned);
}

void CollectionsSystem::HandleGameJobCompleted(const Core::Signals::GameJobCompletedSignal& signal)
{
    if (signal.GameJob) ReportDetailedCar(signal.GameJob->Car);
}

void CollectionsSystem::HandleCarTuned(const Core::Signals::CarTunedSignal& signal)
{
    if (!signal.GameJob) return;
    // A freshly tuned car starts without a photo. If this instance already has an entry, the empty
    // id replaces the old one, since the earlier photo shows the car before this tuning.
    State().ReportTunedCar(signal.GameJob->Car, "");
    _persistent->SetDirty<Persistent::GameState>();
}

// -- photo check -------------------------------------------------------------------------------

void CollectionsSystem::Start()
{
    if (!_persistent || !_persistent->GetInstance<Persistent::GameState>()) return;
    CollectionsState& state = State();
    CheckPhotos(*state.TunedCars, "tuned");
    CheckPhotos(*state.DetailedCars, "detailed");
}

// Entries are edited in place through the reference and none is removed: a car whose photo is lost
// stays in the album and can be photographed again.
void CollectionsSystem::CheckPhotos(std::vector<CollectionsCar>& entries, const std::string& kind)
{
    for (CollectionsCar& entry : entries) {
        if (entry.PhotoGUID.empty()) continue;
        if (!CollectionsPhotosStorage::IsPhotoGuid(entry.PhotoGUID)) {
            // A save edited or damaged: the entry stays, its photo id never becomes a path.
            Engine::Log::Error("Photo id of " + kind + " car is not a GUID. Resetting PhotoGUID: \"" + entry.PhotoGUID + "\"");
            entry.PhotoGUID.clear();
        } else if (!_photos || !_photos->PhotoExists(entry.PhotoGUID)) {
            Engine::Log::Warning("Photo for " + kind + " car doesn't exists. Resetting PhotoGUID. GUID not found: " +
                                 entry.PhotoGUID);
            entry.PhotoGUID.clear();
        }
    }
}

// -- album -------------------------------------------------------------------------------------

void CollectionsSystem::ReportDetailedCar(const Persistent::SavedCarInfo& car)
{
    State().ReportDetailedCar(car);
    // Marked dirty even when the car was already in the album and nothing was added.
    _persistent->SetDirty<Persistent::GameState>();
}

bool CollectionsSystem::WasCarDetailed(const std::string& carId) { return State().WasCarDetailed(carId); }

// The pointer leads into the saved vector itself, so edits reach the album. Don't keep it across
// ReportDetailedCar, because adding an entry may reallocate the vector.
CollectionsCar* CollectionsSystem::GetDetailedCar(const std::string& carId)
{
    std::vector<CollectionsCar>& detailed = *State().DetailedCars;
    auto found = std::ranges::find_if(detailed, [&](const CollectionsCar& e) { return e.Car && e.Car->Id == carId; });
    return found == detailed.end() ? nullptr : &*found;
}

// Hands out the live list, not a copy; a later tuned car may reallocate it and invalidate pointers
// to its entries.
std::vector<CollectionsCar>& CollectionsSystem::GetTunedCars() { return *State().TunedCars; }

void CollectionsSystem::SubmitDetailingPhoto(const std::string& carId, Engine::Texture2D* texture)
{
    CollectionsCar* entry = GetDetailedCar(carId);
    if (!entry)
        throw Engine::InvalidOperationException("You are trying to submit detailing photo for car that wasn't detailed before");
    StorePhoto(*entry, texture);
}

void CollectionsSystem::SubmitTunedCarPhoto(const std::string& carGuid, Engine::Texture2D* texture)
{
    std::vector<CollectionsCar>& tuned = GetTunedCars();
    // Tuned entries are found by the instance's Guid, unlike detailed ones, which are found by
    // catalogue Id.
    auto entry = std::ranges::find_if(tuned, [&](const CollectionsCar& e) { return e.Car && e.Car->Guid == carGuid; });
    if (entry == tuned.end())
        throw Engine::InvalidOperationException("You are trying to submit tuned car photo for car that wasn't tuned before: " +
                                                carGuid);
    StorePhoto(*entry, texture);
}

// Reuses the entry's valid GUID or makes a new one, writes the file, and only then updates the
// entry. Both submit methods end here, after they have found the entry.
void CollectionsSystem::StorePhoto(CollectionsCar& entry, Engine::Texture2D* texture)
{
    if (!texture) {
        Engine::Log::Error("Cannot submit null texture!");
        return;
    }
    if (!_photos) {
        Engine::Log::Error("Cannot submit photo: no photo storage");
        return;
    }
    // A later photo of the entry overwrites its file; an id that is not GUID text never names one.
    std::string guid = entry.PhotoGUID;
    if (!guid.empty() && !CollectionsPhotosStorage::IsPhotoGuid(guid)) {
        Engine::Log::Error("Photo id of car is not a GUID, taking a new one: \"" + guid + "\"");
        guid.clear();
    }
    if (guid.empty()) guid = Engine::Guid::NewGuid().ToString();
    // Load gives a photo the same name, so a texture is called by its GUID whether just taken or
    // read back.
    texture->SetName(guid);
    // The id is stored only after the file is written. If the write fails, the entry keeps its
    // former id and the save is not marked dirty.
    if (!_photos->Save(guid, *texture)) return;
    entry.PhotoGUID = guid;
    _persistent->SetDirty<Persistent::GameState>();
}

void CollectionsSystem::LoadPhoto(const std::string& guid, const CollectionsPhotosStorage::LoadedCallback& callback)
{
    // The callback is answered with null when there is no storage, so a waiting caller still gets
    // its reply.
    if (_photos)
        _photos->Load(guid, callback);
    else if (callback)
        callback(nullptr);
}

} // namespace Career
