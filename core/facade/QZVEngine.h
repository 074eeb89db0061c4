#pragma once
// The game facade: starts the big flows (detailing, tuning, an auction sale, photo mode),
// accepts jobs, answers shared questions about cars and quality, asks for store reviews,
// watches for the photo deep link and frees memory after heavy loads.
#include "career/collections/CollectionsCar.h"
#include "core/facade/AskForReviewManager.h"
#include "core/facade/EAcceptJobResult.h"
#include "core/states/DetailingStateRequest.h"
#include "engine/core/Component.h"
#include "engine/di/Injectable.h"
#include "engine/events/Event.h"
#include "engine/routines/Routine.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Career {
class AuctionsSystem;
class CarPartsInventorySystem;
class GameJob;
class GameJobsSystem;
class ICarPartsCatalogue;
class IWalletService;
} // namespace Career
namespace Core::Catalogues {
class CarsCollection;
} // namespace Core::Catalogues
namespace Core::States {
class AppStatesManager;
} // namespace Core::States
namespace Engine {
class SignalBus;
} // namespace Engine
namespace Persistent {
class IPersistentManager;
struct SavedCarInfo;
} // namespace Persistent
namespace Platform::Review {
class IReviewService;
} // namespace Platform::Review
namespace Platform::Share {
class IShareSheet;
} // namespace Platform::Share
namespace Services {
class AnalyticsManager;
class IAdsManager;
} // namespace Services
namespace Tutorial {
class TutorialController;
} // namespace Tutorial
namespace UI {
class UIManager;
} // namespace UI

namespace Core {

class GameSettingsManager;

class QZVEngine : public Engine::Component, public Engine::IInjectable {
public:
    using AcceptJobCallback = std::function<void(EAcceptJobResult)>;

    void Inject(Engine::DiContainer& container) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    // -- flows
    void StartGameJob(std::shared_ptr<States::DetailingStateRequest> request);
    void StartDetailing(const std::shared_ptr<Career::GameJob>& job);
    void StartTuning(const std::shared_ptr<Career::GameJob>& job);
    void StartAuctionsSell(const std::shared_ptr<Career::GameJob>& job, const std::string& auctionHouseGuid);
    void StartPhotoMode(const Persistent::SavedCarInfo& car, Career::CollectionsCar::CarType carType);

    // -- jobs and cars
    void AcceptJob(const std::shared_ptr<Career::GameJob>& job, AcceptJobCallback callback,
                   EAcceptJobFlags flags = EAcceptJobFlags::None);
    int CalculateStars(const Career::GameJob& job) const;
    bool ShouldShowTuningIndicatorForCar(const std::shared_ptr<Career::GameJob>& job) const;
    void RefreshWorldMap();
    int GetMaxCarsTier() const { return 3; }
    int GetCurrentCarsTier() const;
    bool IsMaxTierUnlocked() const { return GetCurrentCarsTier() == 3; }
    std::vector<std::string> GetCarsIdsOfUnlockedCars() const;
    void SharePhoto(const Career::CollectionsCar& car);

    // -- application
    bool DeepLinkPhotoEvent() const { return _deepLinkPhotoEvent; }
    void SetDeepLinkPhotoEvent(bool value) { _deepLinkPhotoEvent = value; }
    bool Initialized() const { return _initialized; }
    void OnAppInitialized();
    Engine::Routine Co_AppReviewFlow();
    void ProcessURL(const std::string& url);

    // -- texture sizes for the current quality
    int GetPaintTextureSize() const;
    int GetMediumMaskSize() const;
    int GetPaintScratchesMaskSize() const;

private:
    void SelectJob(const std::shared_ptr<Career::GameJob>& job, EAcceptJobFlags flags);
    void CleanUpMemory();
    // A released car is destroyed at the end of its frame: the clean-up runs on the next one.
    void CleanUpMemoryNextFrame();
    Engine::Routine Co_CleanUpMemoryNextFrame();
    int QualityIndex() const;

    States::AppStatesManager* _appStatesManager = nullptr;
    const Catalogues::CarsCollection* _carsCollection = nullptr;
    Persistent::IPersistentManager* _persistentManager = nullptr;
    Career::GameJobsSystem* _gameJobsSystem = nullptr;
    Career::IWalletService* _walletService = nullptr;
    Career::AuctionsSystem* _auctionsSystem = nullptr;
    Career::CarPartsInventorySystem* _carPartsInventorySystem = nullptr;
    Services::AnalyticsManager* _analyticsManager = nullptr;
    Services::IAdsManager* _adsManager = nullptr;
    const Career::ICarPartsCatalogue* _carPartsCollection = nullptr;
    GameSettingsManager* _gameSettingsManager = nullptr;
    Engine::SignalBus* _signalBus = nullptr;
    UI::UIManager* _uiManager = nullptr;
    Tutorial::TutorialController* _tutorialController = nullptr;
    Platform::Review::IReviewService* _reviewService = nullptr;
    Platform::Share::IShareSheet* _shareSheet = nullptr;

    std::optional<AskForReviewManager> _askForReviewManager;
    Engine::ScopedSubscription _deepLinkSubscription;
    bool _deepLinkPhotoEvent = false;
    bool _initialized = false;
};

} // namespace Core
