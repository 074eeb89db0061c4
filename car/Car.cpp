/*
 * Collects a car model's elements into lists, prepares them for a job and then fans car-wide
 * requests out over those lists. Awake fills the lists with plain pointers; the job must be set
 * next, and Initialize then starts a routine that trims the windows and lamps, sorts out the
 * trash, initialises the elements one after another, restores the interior and foil and hands over
 * to the parts replacer. Ready turns true only at the end of that routine. Later calls either loop
 * over one list, average its measurements or go through Replacer, which may yield null.
 */
#include "car/Car.h"

#include "car/CarDoor.h"
#include "car/elements/CarInteriorDirtParticles.h"
#include "car/elements/CarLeafs.h"
#include "car/elements/CarPaintScratch.h"
#include "car/elements/CarWheel.h"
#include "car/elements/ICarCleanableLight.h"
#include "car/elements/ICarElementInitializable.h"
#include "car/elements/ICarExteriorDirt.h"
#include "car/elements/ICarExteriorWaterDroplets.h"
#include "car/elements/ICarInteriorElementMat.h"
#include "car/elements/ICarInteriorElementSeat.h"
#include "car/elements/ICarInteriorGenericElement.h"
#include "car/elements/ICarMirror.h"
#include "car/elements/ICarPaint.h"
#include "car/elements/ICarWindow.h"
#include "car/elements/IFoamable.h"
#include "car/elements/IHardDirt.h"
#include "car/tuning/CarPartDescription.h"
#include "car/tuning/CarPartsReplacer.h"
#include "career/jobs/GameJob.h"
#include "core/ravkit/utils/ListExtensions.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"

#include <algorithm>

namespace Cars {

namespace {

using namespace CarElements;

// Everything of kind T on the car's object and its active descendants, in tree order.
template <typename T>
std::vector<T*> Gather(const Engine::GameObject& root)
{
    return root.GetComponentsInChildren<T>(false);
}

template <typename T>
bool Contains(const std::vector<T*>& list, const T* item)
{
    return std::find(list.begin(), list.end(), item) != list.end();
}

// The elements that are nobody's connected element, order kept.
template <typename T, typename Connected>
std::vector<T*> WithoutConnected(const std::vector<T*>& all, Connected connectedOf)
{
    // Collects every connected element before dropping any, so one that stands ahead of its owner
    // in the list is dropped too. With A naming B, the list B, A, C becomes A, C. The links must
    // run one way: two elements naming each other would both go.
    std::vector<T*> connected;
    for (T* element : all)
        for (T* other : connectedOf(*element))
            if (other)
                connected.push_back(other);
    std::vector<T*> kept;
    for (T* element : all)
        if (!Contains(connected, element))
            kept.push_back(element);
    return kept;
}

// A task that is not enabled is never pending, whatever its Completed flag says.
bool Pending(const Career::TaskState& state) { return state.Enable && !state.Completed; }

// The mean over the elements that have masks; negative or none count as `none`.
template <typename T, typename Query>
float MeanOfContributors(const std::vector<T*>& elements, Query query, float none)
{
    float sum = 0.0f;
    int counted = 0;
    for (T* element : elements) {
        const CarExteriorRatioInfo info = query(*element);
        // An element without contributors adds to neither the sum nor the divisor: ratios 0.2 and
        // 0.6 beside one such element give 0.4, not 0.27.
        if (info.TotalContributors == 0)
            continue;
        sum += info.Ratio;
        ++counted;
    }
    // Also keeps the division below from running with a zero count. The sign test is on the sum,
    // not on single ratios.
    if (counted == 0 || sum < 0.0f)
        return none;
    return sum / static_cast<float>(counted);
}

} // namespace

int Car::HighlightPropertyId()
{
    // Looked up on the first call only; later calls return the stored id.
    static const int id = Engine::Shader::PropertyToID("_Highlight");
    return id;
}

void Car::Inject(Engine::DiContainer& container)
{
    // The replacer is optional: if none is resolved the reference stays empty, and Replacer
    // reports that when a tuning call needs it.
    _carPartsReplacer = container.TryResolve<Tuning::CarPartsReplacer>();
}

// The lists are a snapshot of what is active now: an object activated later is not added, and the
// pointers do not own their elements. This has to run before Initialize, which filters Windows and
// CarLights in place.
void Car::Awake()
{
    const Engine::GameObject& root = *gameObject();
    CarLeafs = root.GetComponentInChildren<CarElements::CarLeafs>(false);
    _foamables = Gather<IFoamable>(root);
    _exteriorDirtElements = Gather<ICarExteriorDirt>(root);
    _exteriorWaterDropletsElements = Gather<ICarExteriorWaterDroplets>(root);
    _carPaints = Gather<ICarPaint>(root);
    _doors = Gather<CarDoor>(root);
    Windows = Gather<ICarWindow>(root);
    CarLights = Gather<ICarCleanableLight>(root);
    CarMirrors = Gather<ICarMirror>(root);
    HardDirts = Gather<IHardDirt>(root);
    Wheels = Gather<CarWheel>(root);
    InteriorElements = Gather<ICarInteriorElement>(root);
    InteriorGenericElements = Gather<ICarInteriorGenericElement>(root);
    InteriorDirtParticles = Gather<CarInteriorDirtParticles>(root);
    CarPaintScratches = Gather<CarPaintScratch>(root);
    // Hidden after the gathering, since that skips inactive objects and would miss elements under
    // the foil. PrepareProtectionFoil decides later whether it shows.
    if (_protectionFoil)
        _protectionFoil->gameObject()->SetActive(false);
}

const std::string& Car::CarId() const { return GetSavedCarInfo().Id; }

// Hands out a mutable reference into the job even from a const car, so edits land in the job
// itself. The reference belongs to the current job; do not hold it across SetGameJob.
Persistent::SavedCarInfo& Car::GetSavedCarInfo() const
{
    if (!_gameJob)
        throw Engine::InvalidOperationException("The car " + name() + " has no job yet");
    return _gameJob->Car;
}

void Car::Initialize() { StartRoutine(Co_Initialize()); }

Engine::Routine Car::Co_Initialize()
{
    if (!_gameJob) {
        // Elements read their stages from the job: without one every stage reads as absent.
        Engine::Log::Error("The car " + name() + " is set up without a job; it starts clean");
        // The empty job also keeps GetSavedCarInfo from throwing later, for instance in the CarId
        // call that ends this routine.
        _gameJob = std::make_shared<Career::GameJob>();
    }
    // This copy keeps the job alive while the routine is suspended, and the later steps use the
    // same job even if SetGameJob swaps the member meanwhile.
    const std::shared_ptr<Career::GameJob> job = _gameJob;

    // Comes before the elements' own set-up, which receives this car and can then see main windows
    // and lamps only.
    KeepMainWindowsAndLamps();
    PrepareTrash(*job);

    // Gathered afresh rather than in Awake, so anything on an object switched off by then, such as
    // hidden trash or the foil, is not initialised.
    const std::vector<ICarElementInitializable*> initializables = Gather<ICarElementInitializable>(*gameObject());
    const auto count = static_cast<float>(initializables.size());
    for (std::size_t i = 0; i < initializables.size(); ++i) {
        // Progress counts finished elements: with four it reads 0, 0.25, 0.5 and 0.75, and 1 is
        // set only at the very end. An empty list skips the loop, so the zero count never divides.
        _initializationProgress = static_cast<float>(i) / count;
        co_await initializables[i]->Initialize(*this);
    }

    // Follows the elements' initialisation because it takes some of them out again.
    ResumeInterior(*job);
    PrepareProtectionFoil(*job);
    // Awaited so that the car is not ready before the replacer has finished. Without a replacer
    // the car still becomes ready.
    if (Tuning::CarPartsReplacer* replacer = Replacer())
        co_await replacer->Initialize(*this);

    _ready = true;
    _initializationProgress = 1.0f;
    Engine::Log::Info("Car initialized: " + CarId());
}

void Car::KeepMainWindowsAndLamps()
{
    Windows = WithoutConnected(Windows, [](ICarWindow& window) { return window.ConnectedWindows(); });
    CarLights = WithoutConnected(CarLights, [](ICarCleanableLight& light) { return light.ConnectedLights(); });
}

// With no trash task pending the pieces are merely switched off and stay listed. Otherwise a
// random few survive, the others are destroyed, and TrashObjects returns just the survivors.
void Car::PrepareTrash(const Career::GameJob& job)
{
    if (!Pending(job.CollectTrash)) {
        for (const auto& piece : _trashObjects)
            if (piece)
                piece->SetActive(false);
        return;
    }
    const int keep = Engine::Random::Range(3, 6);
    std::vector<Engine::Ref<Engine::GameObject>> kept =
        Ravkit::Modules::Utils::ListExtensions::GetRandomMaxElements(_trashObjects, keep);
    // Must run while the full list is still in place, as the move below overwrites it.
    for (const auto& piece : _trashObjects)
        if (piece && std::find(kept.begin(), kept.end(), piece) == kept.end())
            Engine::Destroy(piece.get());
    _trashObjects = std::move(kept);
    SetTrashHighlight(false);
}

void Car::ResumeInterior(const Career::GameJob& job)
{
    // Applies only between the two stages: the interior was taken out and has not been put back
    // yet.
    if (!(job.InteriorDisassembly.Enable && job.InteriorDisassembly.Completed) || job.InteriorAssembly.Completed)
        return;
    // Vacuuming needs both seats and mats out, while a cleaning task needs only its own kind. With
    // CleanMats enabled and the other two not, the mats leave and the seats stay.
    const bool seatsOut = job.InteriorVacuum.Enable || job.CleanSeats.Enable;
    const bool matsOut = job.InteriorVacuum.Enable || job.CleanMats.Enable;
    for (ICarInteriorElement* element : InteriorElements) {
        const bool isSeat = dynamic_cast<ICarInteriorElementSeat*>(element) != nullptr;
        const bool isMat = dynamic_cast<ICarInteriorElementMat*>(element) != nullptr;
        if ((isSeat && seatsOut) || (isMat && matsOut))
            element->Disassembly(false);
    }
}

void Car::PrepareProtectionFoil(const Career::GameJob& job)
{
    if (!_protectionFoil)
        return;
    // Either washing stage brings the foil, and it stays until both are completed: foam done with
    // the pressure washer still to go keeps it shown.
    const bool shown = (job.ExteriorFoam.Enable || job.PressureWasher.Enable) &&
                       !(job.ExteriorFoam.Completed && job.PressureWasher.Completed);
    _protectionFoil->gameObject()->SetActive(shown);
}

// Logs on every call that finds no replacer, so callers only need to test for null.
Tuning::CarPartsReplacer* Car::Replacer() const
{
    if (!_carPartsReplacer)
        Engine::Log::Error("The car " + name() + " has no tuning slots");
    return _carPartsReplacer.get();
}

void Car::SetTrashHighlight(bool highlight)
{
    for (const auto& piece : _trashObjects) {
        if (!piece)
            continue;
        auto* renderer = piece->GetComponent<Engine::MeshRenderer>();
        // Writes to the shared material, so whatever else uses that same material changes with the
        // piece.
        if (renderer && renderer->sharedMaterial())
            renderer->sharedMaterial()->SetFloat(HighlightPropertyId(), highlight ? 1.0f : 0.0f);
    }
}

// The colour comes from the job, so a newly mounted part matches the saved paint. With a replacer
// but no job, GetSavedCarInfo throws.
void Car::ApplyTuningPart(const Tuning::CarPartDescription* carPartDescription)
{
    if (Tuning::CarPartsReplacer* replacer = Replacer())
        replacer->Apply(carPartDescription, GetSavedCarInfo().PaintColor);
}

void Car::RestoreBaseTuningPart(Tuning::ECarPartCategory category)
{
    if (Tuning::CarPartsReplacer* replacer = Replacer())
        replacer->RestoreBasePart(category);
}

Tuning::CarPartSlot* Car::GetSlot(Tuning::ECarPartCategory category)
{
    Tuning::CarPartsReplacer* replacer = Replacer();
    return replacer ? replacer->GetSlot(category) : nullptr;
}

bool Car::TryGetMountedPart(Tuning::ECarPartCategory category, std::string& id) const
{
    // Cleared first so that a car without a replacer returns false with an empty id, not the
    // caller's old text.
    id.clear();
    Tuning::CarPartsReplacer* replacer = Replacer();
    return replacer && replacer->TryGetMountedPart(category, id);
}

// The job's PaintColor is left alone, and ApplyTuningPart reads that one: a caller who wants later
// parts to match must store the colour there too.
void Car::SetPaintColor(const Engine::Color& color)
{
    for (ICarPaint* paint : _carPaints)
        paint->SetCarPaintColor(color);
    if (Tuning::CarPartsReplacer* replacer = Replacer())
        replacer->SetCarPaintColor(color);
}

void Car::PlayCompletedAnimation(float duration)
{
    for (const auto& system : _completedParticleSystems) {
        if (!system)
            continue;
        // Set before Play so that the run being started already has the new length.
        system->main.duration = duration;
        system->Play();
    }
}

float Car::GetFoamCoverageRatio() const
{
    float sum = 0.0f;
    int counted = 0;
    for (IFoamable* foam : _foamables) {
        if (foam->ExcludeFromRatioContribution())
            continue;
        sum += std::clamp(foam->GetFoamRatio(), 0.0f, 1.0f);
        ++counted;
    }
    return counted == 0 ? 0.0f : sum / static_cast<float>(counted);
}

// A car with no dirt masks to measure reads as 0, the same as one whose masks all report 0.
float Car::GetDirtMaskRatio() const
{
    return MeanOfContributors(_exteriorDirtElements, [](ICarExteriorDirt& e) { return e.GetDirtRatio(); }, 0.0f);
}

// Unlike the dirt ratio, having nothing to measure gives -1, so callers can tell it from a
// measured 0 and must handle the negative value.
float Car::GetWaterDropletsRatio() const
{
    return MeanOfContributors(_exteriorWaterDropletsElements,
                              [](ICarExteriorWaterDroplets& e) { return e.GetWaterDropletsRatio(); }, -1.0f);
}

void Car::SetCarFoamProgressCalculations(bool active)
{
    for (IFoamable* foam : _foamables)
        foam->SetFoamCalculations(active);
}

// Reaches every foamable element, including those that GetFoamCoverageRatio leaves out.
void Car::RemoveAllFoam()
{
    for (IFoamable* foam : _foamables)
        foam->RemoveAllFoam();
}

void Car::SetCarExteriorDirtCalculations(bool active)
{
    for (ICarExteriorDirt* element : _exteriorDirtElements)
        element->SetExteriorDirtCalculations(active);
}

void Car::RemoveDirtExterior()
{
    for (ICarExteriorDirt* element : _exteriorDirtElements)
        element->RemoveDirtExterior();
}

void Car::SetCarExteriorWaterDropletsCalculations(bool active)
{
    for (ICarExteriorWaterDroplets* element : _exteriorWaterDropletsElements)
        element->SetWaterDropletsCalculations(active);
}

void Car::AddExteriorWaterDroplets()
{
    for (ICarExteriorWaterDroplets* element : _exteriorWaterDropletsElements)
        element->AddWaterDroplets();
}

void Car::RemoveExteriorWaterDroplets()
{
    for (ICarExteriorWaterDroplets* element : _exteriorWaterDropletsElements)
        element->RemoveWaterDroplets();
}

void Car::SetExteriorWaterDropletsVisibility(bool visible)
{
    for (ICarExteriorWaterDroplets* element : _exteriorWaterDropletsElements)
        element->SetDropletsVisibility(visible);
}

// Wetness and dirt are measured separately on a window but switched together here. After set-up
// the list holds main windows only, so connected ones are not called from here.
void Car::SetWindowsCalculations(bool active)
{
    for (ICarWindow* window : Windows) {
        window->SetWindowWetnessCalculations(active);
        window->SetWindowDirtCalculations(active);
    }
}

void Car::RemoveDirtFromWindows()
{
    for (ICarWindow* window : Windows)
        window->RemoveWindowDirt();
}

void Car::AssemblyCleanableInteriorElements()
{
    for (ICarInteriorElement* element : InteriorElements)
        element->Assembly(false);
}

// Takes out every interior element whatever the job says, whereas ResumeInterior picks seats and
// mats by task.
void Car::DisassemblyCleanableInteriorElements()
{
    for (ICarInteriorElement* element : InteriorElements)
        element->Disassembly(false);
}

void Car::RemoveDirtFromInteriorElements()
{
    // Not every interior element can carry dirt; the cast skips those that lack that interface.
    for (ICarInteriorElement* element : InteriorElements)
        if (auto* dirt = dynamic_cast<ICarInteriorElementDirt*>(element))
            dirt->RemoveInteriorElementDirt();
}

void Car::OpenDoors()
{
    for (CarDoor* door : _doors)
        door->Open();
}

void Car::CloseDoors()
{
    for (CarDoor* door : _doors)
        door->Close();
}

} // namespace Cars
