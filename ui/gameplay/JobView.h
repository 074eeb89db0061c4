/*
 * The card gets its widgets as one bundle, its services by injection and its content from a job.
 * SetParts has to come before Awake, which subscribes to the buttons found in the bundle, and both
 * SetParts and Inject before Setup. After that the owner listens through OnAccepted and can read
 * the price fields.
 */
#pragma once
// One card of the jobs list: the car's preview and name, the rewards, and the accept button of
// the job's price type (free, gold, video or premium), greyed while the wallet falls short.
#include "car/ERarity.h"
#include "career/jobs/EJobPriceType.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/di/Injectable.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiImage.h"

#include <functional>
#include <memory>
#include <vector>

namespace Career {
class GameJob;
class IWalletService;
} // namespace Career
namespace Core::Catalogues {
class CarsCollection;
} // namespace Core::Catalogues
namespace Engine {
class RectTransform;
} // namespace Engine

namespace UI {

class CarPreviewIcon;

class JobView : public Engine::Component, public Engine::IInjectable {
public:
    // The pointers are plain references to widgets, without ownership, while the sprites are
    // shared. Each widget may stay null, and the code that uses it checks first.
    struct Parts {
        Engine::Label* CarName = nullptr;
        CarPreviewIcon* CarPreview = nullptr;
        Engine::RectTransform* JobDetails = nullptr;
        Engine::Label* JobDetailsText = nullptr;
        Engine::Label* RewardText = nullptr;
        Engine::Label* GoldRewardText = nullptr;
        Engine::Button* AcceptButton = nullptr;
        Engine::Button* AcceptVideoButton = nullptr;
        Engine::Button* AcceptPremiumButton = nullptr;
        Engine::Label* PremiumPrice = nullptr;
        Engine::Button* AcceptGoldButton = nullptr;
        Engine::Label* GoldPrice = nullptr;
        Engine::Label* ExpRewardText = nullptr;
        std::shared_ptr<Engine::Sprite> ButtonGreenSprite;
        std::shared_ptr<Engine::Sprite> ButtonGraySprite;
        Engine::UiImage* Background = nullptr;
        std::shared_ptr<Engine::Sprite> BackgroundStandard;
        std::shared_ptr<Engine::Sprite> BackgroundRare;
        std::shared_ptr<Engine::Sprite> BackgroundLegendary;
        // Text colour for the Common and Rare styles; the Legendary style has its own below.
        Engine::Color DefaultBackgroundTextColor{0.0f, 1.0f, 1.0f, 1.0f};
        Engine::Color LegendaryBackgroundTextColor{0.0f, 1.0f, 1.0f, 1.0f};
        Engine::Color TuningIconColor = Engine::Color::white();
    };

    void Inject(Engine::DiContainer& container) override;
    void SetParts(const Parts& parts) { _parts = parts; }
    void Awake() override;

    void Setup(const std::shared_ptr<Career::GameJob>& gameJob);
    // Adds an icon under JobDetails and returns it, or null when there is no such container.
    Engine::UiImage* SpawnIcon(const std::shared_ptr<Engine::Sprite>& sprite);
    Engine::Color GetTextColor(Cars::ERarity rarity) const;
    void SetBackground(Cars::ERarity rarity);

    // Copied from the job by Setup, so the owner can compare prices without the job; until then
    // they read as a free gold job.
    Career::EJobPriceType JobPriceType = Career::EJobPriceType::Gold;
    int JobPrice = 0;
    std::function<void()> OnAccepted;
    const Parts& parts() const { return _parts; }

private:
    Parts _parts;
    // Null until Inject has run.
    const Core::Catalogues::CarsCollection* _carsCollection = nullptr;
    Career::IWalletService* _walletService = nullptr;
    // Written by Setup and read by SpawnIcon.
    Engine::Color _currentTextColor = Engine::Color::white();
    // Keeps the button subscriptions made in Awake for as long as the view exists.
    std::vector<Engine::ScopedSubscription> _clicks;
};

} // namespace UI
