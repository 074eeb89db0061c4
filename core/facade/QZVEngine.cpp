/*
 * Turns calls from the rest of the game into state changes, wallet payments, job selections and
 * lookups over the systems that Inject resolves. A flow first fills in the request of its target
 * state and then asks the state manager for the change. Inject has to run before Start, which uses
 * the signal bus without a test. From then on, signals drive the memory clean-up, the map refresh
 * after the tutorial and the shop panel after a failed payment.
 */
#include "core/facade/QZVEngine.h"

#include "career/auctions/AuctionsState.h"
#include "career/auctions/AuctionsSystem.h"
#include "career/collections/CollectionsPhotosStorage.h"
#include "career/inventory/CarPartsInventorySystem.h"
#include "career/inventory/ICarPartsCatalogue.h"
#include "career/jobs/GameJob.h"
#include "career/jobs/GameJobsSystem.h"
#include "career/wallet/IWalletService.h"
#include "core/catalogues/CarsCollection.h"
#include "core/save/GameState.h"
#include "core/save/IPersistentManager.h"
#include "core/settings/GameSettingsManager.h"
#include "core/signals/GameSignals.h"
#include "core/signals/GarageSignals.h"
#include "core/states/AppStatesManager.h"
#include "core/states/AuctionsSellAppState.h"
#include "core/states/DetailingAppState.h"
#include "core/states/PhotoModeAppState.h"
#include "core/ui/UIManager.h"
#include "engine/assets/Assets.h"
#include "engine/core/Exceptions.h"
#include "engine/core/HeapMemory.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/di/DiContainer.h"
#include "engine/io/Device.h"
#include "engine/io/Prefs.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/Canvas.h"
#include "platform/review/IReviewService.h"
#include "platform/share/IShareSheet.h"
#include "services/ads/IAdsManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "tutorial/TutorialController.h"

#include <algorithm>
#include <array>
#include <optional>

namespace Core {

namespace {
constexpr const char* PremiumShopPanelId = "UI::PremiumShopPanel";
// Indexed by quality: Low, Medium, High.
constexpr std::array<int, 3> PaintTextureSizes{128, 256, 256};
// Same index order as the table above: Low gives 64, Medium and High give 128.
constexpr std::array<int, 3> MediumMaskSizes{64, 128, 128};
// Equal entries, so quality has no effect on this size; the table keeps the lookup the same as for
// the other two.
constexpr std::array<int, 3> PaintScratchesMaskSizes{512, 512, 512};
} // namespace

void QZVEngine::Inject(Engine::DiContainer& container)
{
    _appStatesManager = container.Resolve<States::AppStatesManager>();
    _carsCollection = container.Resolve<Catalogues::CarsCollection>();
    _persistentManager = container.Resolve<Persistent::IPersistentManager>();
    _gameJobsSystem = container.Resolve<Career::GameJobsSystem>();
    _walletService = container.Resolve<Career::IWalletService>();
    _auctionsSystem = container.Resolve<Career::AuctionsSystem>();
    _carPartsInventorySystem = container.Resolve<Career::CarPartsInventorySystem>();
    // A pointer from TryResolve may stay null, and the code below tests it before use. Those from
    // Resolve are used without a test, so moving a service from one kind to the other means adding
    // checks at its uses.
    _analyticsManager = container.TryResolve<Services::AnalyticsManager>();
    _adsManager = container.TryResolve<Services::IAdsManager>();
    _carPartsCollection = container.TryResolve<Career::ICarPartsCatalogue>();
    _gameSettingsManager = container.TryResolve<GameSettingsManager>();
    _signalBus = container.Resolve<Engine::SignalBus>();
    _uiManager = container.TryResolve<UI::UIManager>();
    _tutorialController = container.TryResolve<Tutorial::TutorialController>();
    _reviewService = container.TryResolve<Platform::Review::IReviewService>();
    _shareSheet = container.TryResolve<Platform::Share::IShareSheet>();
}

void QZVEngine::Awake()
{
    // The subscription covers links activated while the game runs; a link that is already there is
    // handed over by hand on the next line. Handling the same link twice does no harm, as
    // ProcessURL can only set the flag to true.
    _deepLinkSubscription = Engine::Device::deepLinkActivated().Add([this](const std::string& url) { ProcessURL(url); });
    if (!Engine::Device::deepLink().empty()) ProcessURL(Engine::Device::deepLink());
}

void QZVEngine::Start()
{
    // The manager holds references, so it is built only when there is a review service. Otherwise
    // the optional stays empty and Co_AppReviewFlow ends without asking.
    if (_reviewService) _askForReviewManager.emplace(*_reviewService, Engine::Prefs::Default());
    _signalBus->Subscribe<Signals::TutorialCompletedSignal>([this] { _gameJobsSystem->ForceRefreshWorldMap(); });
    // A failed payment opens the premium shop only after the tutorial is completed. With no
    // tutorial controller the panel stays closed.
    _signalBus->Subscribe<Signals::TransactionFailedSignal>([this] {
        if (_tutorialController && _tutorialController->IsTutorialCompleted() && _uiManager)
            _uiManager->Show(PremiumShopPanelId);
    });
    _signalBus->Subscribe<Garage::Signals::GarageLoadedSignal>(this, &QZVEngine::CleanUpMemory);
    _signalBus->Subscribe<Signals::CarLoadedSignal>(this, &QZVEngine::CleanUpMemory);
    _signalBus->Subscribe<Signals::CarUnloadedSignal>(this, &QZVEngine::CleanUpMemoryNextFrame);
}

void QZVEngine::OnDestroy() { _deepLinkSubscription.Reset(); }

void QZVEngine::OnApplicationPause(bool paused)
{
    // Runs on resume, not on the way into the pause.
    if (!paused) Engine::Canvas::ForceUpdateCanvases();
}

void QZVEngine::CleanUpMemory()
{
    Engine::Log::Info("[QZVEngine] Cleaning up memory");
    // Assets are unloaded first, so that heap pages emptied by it can be given back by the next
    // call. Without a world only the heap step runs.
    if (Engine::World* w = world()) Engine::Assets::Of(*w).UnloadUnusedAssets();
    Engine::HeapMemory::ReturnFreePages();
}

void QZVEngine::CleanUpMemoryNextFrame() { StartRoutine(Co_CleanUpMemoryNextFrame()); }

Engine::Routine QZVEngine::Co_CleanUpMemoryNextFrame()
{
    co_await Engine::NextFrame();
    CleanUpMemory();
}

// -- flows ---------------------------------------------------------------------------------

void QZVEngine::StartGameJob(std::shared_ptr<States::DetailingStateRequest> request)
{
    // The tests run left to right, so a null request or a null job is caught before IsActive is
    // read. On failure the current state and its request stay as they were.
    if (!request || !request->ActiveGameJob || !request->ActiveGameJob->IsActive) {
        Engine::Log::Error("Cannot start detailing with inactive game job");
        return;
    }
    // The request is stored before the change is asked for, so the detailing state has its data by
    // the time it is entered. The flows below keep the same order.
    _appStatesManager->Get<States::DetailingAppState>()->Request = std::move(request);
    _appStatesManager->RequestStateChange<States::DetailingAppState>();
}

void QZVEngine::StartDetailing(const std::shared_ptr<Career::GameJob>& job)
{
    auto request = std::make_shared<States::DetailingStateRequest>();
    request->StartMode = States::EDetailingStateStartMode::Detailing;
    request->ActiveGameJob = job;
    // A null or inactive job is not tested here: StartGameJob rejects it.
    StartGameJob(std::move(request));
}

void QZVEngine::StartTuning(const std::shared_ptr<Career::GameJob>& job)
{
    // Tuning hands its request over directly instead of through StartGameJob, so it needs its own
    // job check.
    if (!job || !job->IsActive) {
        Engine::Log::Error("Cannot start tuning with inactive game job");
        return;
    }
    auto request = std::make_shared<States::DetailingStateRequest>();
    request->StartMode = States::EDetailingStateStartMode::Tuning;
    request->ActiveGameJob = job;
    _appStatesManager->Get<States::DetailingAppState>()->Request = std::move(request);
    _appStatesManager->RequestStateChange<States::DetailingAppState>();
}

void QZVEngine::StartAuctionsSell(const std::shared_ptr<Career::GameJob>& job, const std::string& auctionHouseGuid)
{
    if (!job || !job->IsActive) {
        Engine::Log::Error("Cannot sell inactive job!");
        return;
    }
    // The sell session is opened from the job before its PrepareForSell fields change. SetDirty
    // comes after those writes, so that the game state is marked for saving with the new values in
    // place.
    _auctionsSystem->StartNewSellSession(*job, auctionHouseGuid);
    job->PrepareForSell.Enable = true;
    job->PrepareForSell.Completed = false;
    _persistentManager->SetDirty<Persistent::GameState>();
    auto request = std::make_shared<States::DetailingStateRequest>();
    request->StartMode = States::EDetailingStateStartMode::PrepareForSell;
    request->ActiveGameJob = job;
    // Replaces the normal end of detailing: once the car is prepared, the game moves on to the
    // auction sale. The lambda captures the state manager pointer and not this object, so the
    // manager must outlive the request.
    request->OnCompletedCustomCallback = [states = _appStatesManager](const std::shared_ptr<Career::GameJob>&) {
        states->RequestStateChange<States::AuctionsSellAppState>();
    };
    _appStatesManager->Get<States::DetailingAppState>()->Request = std::move(request);
    _appStatesManager->RequestStateChange<States::DetailingAppState>();
}

void QZVEngine::StartPhotoMode(const Persistent::SavedCarInfo& car, Career::CollectionsCar::CarType carType)
{
    auto* photoMode = _appStatesManager->Get<States::PhotoModeAppState>();
    photoMode->CarType = carType;
    // The state gets its own copy of the car, so it does not depend on how long the caller's
    // reference lives.
    photoMode->SavedCarInfo = std::make_shared<Persistent::SavedCarInfo>(car);
    _appStatesManager->RequestStateChange<States::PhotoModeAppState>();
}

// -- jobs and cars -------------------------------------------------------------------------

void QZVEngine::SelectJob(const std::shared_ptr<Career::GameJob>& job, EAcceptJobFlags flags)
{
    // The flag says what to skip while the argument says what to report, hence the negation.
    _gameJobsSystem->SelectJob(job, !HasFlag(flags, EAcceptJobFlags::SkipAnalytics));
}

// Settles the price first and selects the job only once that succeeds, so a refused payment leaves
// the selection alone. The callback runs before the return for free, gold and premium jobs, and
// after the ad has ended for video jobs. A null job is logged and ends the call without a
// callback. An empty callback is allowed.
void QZVEngine::AcceptJob(const std::shared_ptr<Career::GameJob>& job, AcceptJobCallback callback, EAcceptJobFlags flags)
{
    if (!job) {
        Engine::Log::Error("Cannot accept a null job");
        return;
    }
    EAcceptJobResult result = EAcceptJobResult::Success;
    // ForceFree passes over the whole price switch: no wallet call, no ad and no spending event.
    if (HasFlag(flags, EAcceptJobFlags::ForceFree)) {
        SelectJob(job, flags);
    } else {
        switch (job->PriceType) {
        case Career::EJobPriceType::Gold:
            // A gold price of 0 needs no transaction and records no spending.
            if (job->PriceGold == 0) {
                SelectJob(job, flags);
            } else if (_walletService->MakeTransaction(job->PriceGold, 0)) {
                SelectJob(job, flags);
                if (_analyticsManager) _analyticsManager->GoldSpendJob(job->PriceGold);
            } else {
                result = EAcceptJobResult::NotEnoughGold;
            }
            break;
        case Career::EJobPriceType::Premium:
            if (_walletService->MakeTransaction(0, job->PricePremium)) {
                SelectJob(job, flags);
                if (_analyticsManager) _analyticsManager->GoldSpendPremium(job->PricePremium);
            } else {
                if (_analyticsManager) _analyticsManager->UnaffordablePremiumJobClicked();
                result = EAcceptJobResult::NotEnoughPremium;
            }
            break;
        case Career::EJobPriceType::Video: {
            // With no ads manager the context is null and takes the same path as an ad that could
            // not be shown.
            std::shared_ptr<Services::ShowAdContext> context = _adsManager ? _adsManager->ShowRewarded() : nullptr;
            if (!context || context->Response() == Services::EShowAdResponse::FailedToShow) {
                result = EAcceptJobResult::FailedToShowAd;
                break;
            }
            // The ad may outlast this component, so the handler keeps a Ref and tests it before
            // use. The job is captured as a shared pointer and stays alive until then. If the
            // component is gone, even a watched ad is reported as FailedToShowAd, because no job
            // was selected.
            Engine::Ref<QZVEngine> self(this);
            context->Completed += [self, job, callback, flags](bool success) {
                if (success && self) self->SelectJob(job, flags);
                if (callback) callback(success && self ? EAcceptJobResult::Success : EAcceptJobResult::FailedToShowAd);
            };
            // Leaves the method and not just the switch: the handler above reports the result, and
            // the shared callback at the end would report Success too early.
            return;
        }
        default: throw Engine::ArgumentOutOfRangeException("PriceType");
        }
    }
    if (callback) callback(result);
}

// Adds the car's own stars, those of its applied parts and the paint bonus. A car with 2 stars,
// parts worth 1 and 3 and a bonus of 1 gives 7. A car or part that is not in its catalogue adds
// nothing.
int QZVEngine::CalculateStars(const Career::GameJob& job) const
{
    const Cars::CarInfo* car = _carsCollection->Get(job.Car.Id);
    int stars = car ? car->Stars : 0;
    if (_carPartsCollection)
        for (const std::string& partId : job.Car.AppliedParts)
            for (const Career::CarPartEntry& part : _carPartsCollection->AllParts())
                if (part.PartId == partId) {
                    // The break counts a part id once, even if the catalogue lists it again.
                    stars += part.Stars;
                    break;
                }
    return stars + job.Car.PaintColorStarsBonus;
}

// True as soon as one category has no applied part while the inventory holds a part for this car.
// If category 0 is fitted and category 1 is empty with a part in stock, the answer comes at
// category 1. Without a catalogue no category counts as fitted, so the inventory alone decides.
bool QZVEngine::ShouldShowTuningIndicatorForCar(const std::shared_ptr<Career::GameJob>& job) const
{
    if (!job || !job->IsActive) return false;
    for (int category = 0; category < Career::CarPartCategoriesCount; ++category) {
        bool applied = false;
        if (_carPartsCollection)
            for (const std::string& partId : job->Car.AppliedParts)
                if (auto fit = _carPartsCollection->Find(partId); fit && fit->Category == category) applied = true;
        if (!applied && _carPartsInventorySystem->HasPartsForCar(job->Car.Id, category)) return true;
    }
    return false;
}

void QZVEngine::RefreshWorldMap() { _gameJobsSystem->RefreshWorldMap(); }

int QZVEngine::GetCurrentCarsTier() const
{
    // Keeps the auction level within the car tiers: level 0 gives tier 1, level 2 gives 2 and
    // level 7 gives 3.
    return std::clamp(_auctionsSystem->GetAuctionsState().Level(), 1, GetMaxCarsTier());
}

std::vector<std::string> QZVEngine::GetCarsIdsOfUnlockedCars() const
{
    std::vector<std::string> ids;
    const int tier = GetCurrentCarsTier();
    // Tiers add up: at tier 2 the list holds the cars of tiers 1 and 2, in collection order.
    for (const Cars::CarInfo& car : _carsCollection->Values())
        if (car.Tier <= tier) ids.push_back(car.Id);
    return ids;
}

void QZVEngine::SharePhoto(const Career::CollectionsCar& car)
{
    if (!_shareSheet) {
        Engine::Log::Error("No share sheet to share the photo with");
        return;
    }
    const std::optional<std::string> photo = Career::CollectionsPhotosStorage::GetFilename(car.PhotoGUID);
    // A car with no stored photo ends the call quietly, without opening the share sheet.
    if (!photo) return;
    _shareSheet->Share({*photo},
                       [](Platform::Share::EShareResult result, const std::string& target) {
                           Engine::Log::Info(std::string("Share result: ") + Platform::Share::ToString(result) +
                                             ", selected app: " + target);
                       });
}

// -- application ---------------------------------------------------------------------------

void QZVEngine::OnAppInitialized()
{
    // Set before the signal is fired, so a handler that asks Initialized() already gets true.
    _initialized = true;
    _signalBus->Fire(Signals::AppInitializedSignal());
}

Engine::Routine QZVEngine::Co_AppReviewFlow()
{
    if (_askForReviewManager) co_await _askForReviewManager->Co_AskForReview();
}

void QZVEngine::ProcessURL(const std::string& url)
{
    constexpr std::string_view suffix = "photo";
    // The length test comes before the subtraction, which would wrap around for a url shorter than
    // the suffix. The match is exact and at the end only: "my-photo" passes, "photos" and "Photo"
    // do not. The flag then stays set until SetDeepLinkPhotoEvent clears it.
    if (!url.empty() && url.size() >= suffix.size() && url.compare(url.size() - suffix.size(), suffix.size(), suffix) == 0)
        _deepLinkPhotoEvent = true;
}

int QZVEngine::QualityIndex() const
{
    // Without a settings manager the medium quality, 1, is used. The range check below protects
    // the three-entry tables, whose operator[] does no checking; a new quality level needs a new
    // entry in each table.
    const int quality = _gameSettingsManager ? static_cast<int>(_gameSettingsManager->Settings().QualitySettings) : 1;
    if (quality < 0 || quality > 2) throw Engine::ArgumentOutOfRangeException("QualitySettings");
    return quality;
}

int QZVEngine::GetPaintTextureSize() const { return PaintTextureSizes[static_cast<size_t>(QualityIndex())]; }
int QZVEngine::GetMediumMaskSize() const { return MediumMaskSizes[static_cast<size_t>(QualityIndex())]; }
int QZVEngine::GetPaintScratchesMaskSize() const { return PaintScratchesMaskSizes[static_cast<size_t>(QualityIndex())]; }

} // namespace Core
