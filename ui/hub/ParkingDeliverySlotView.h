/*
 * Declares the delivery card: the widgets it draws into, its copy of the parking slot, and the two
 * ways to claim. Inject and SetParts must come before Initialize, which fills the widgets and
 * starts the countdown if one is needed. The owning list then reads the slot back to match the
 * card with a delivered job.
 */
#pragma once
// A finished job whose car is on its way back: its timer, the gold it pays, and claim (once the
// time has passed) or claim now for premium currency.
#include "engine/core/Component.h"
#include "engine/di/Injectable.h"
#include "engine/events/Event.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiImage.h"
#include "career/parking/ParkingSlot.h"

#include <array>
#include <memory>
#include <string>

namespace Career {
class GameJobRewardsResolver;
class IWalletService;
class ITransactionManager;
class ParkingSystem;
struct GameJobDeliverySettings;
} // namespace Career
namespace Core::Catalogues {
class CarsCollection;
} // namespace Core::Catalogues
namespace Persistent {
class IPersistentManager;
} // namespace Persistent

namespace UI {

class CarPreviewIcon;

class ParkingDeliverySlotView : public Engine::Component, public Engine::IInjectable {
public:
    // Active is drawn while the button can be pressed, Inactive while it cannot.
    struct ButtonSprites {
        std::shared_ptr<Engine::Sprite> Active;
        std::shared_ptr<Engine::Sprite> Inactive;
    };
    // The pointers are plain and may be null; the card skips a widget it was not given. They are
    // not owned, so the widgets must live as long as the card uses them.
    struct Parts {
        Engine::Label* CarName = nullptr;
        Engine::Label* Timer = nullptr;
        Engine::Label* RewardGold = nullptr;
        Engine::GameObject* HighlightedBackground = nullptr;
        Engine::GameObject* ReadyIcon = nullptr;
        Engine::Button* ClaimButton = nullptr;
        ButtonSprites ClaimSprites;
        Engine::Button* ClaimNowButton = nullptr;
        ButtonSprites ClaimNowSprites;
        Engine::UiImage* SpeedUpBackground = nullptr;
        // Switched together with the claim-now button: Active while the car is still travelling,
        // Inactive once it has arrived.
        ButtonSprites SpeedUpSprites;
        Engine::Label* Tier = nullptr;
        Engine::UiImage* TierBackground = nullptr;
        // Indexed by tier minus one, so the sprite for tier 2 sits at index 1. Adding a tier means
        // changing both this size and the range check in Initialize.
        std::array<std::shared_ptr<Engine::Sprite>, 3> TierSprites;
        Engine::Label* ClaimNowPrice = nullptr;
        CarPreviewIcon* CarPreview = nullptr;
    };

    void Inject(Engine::DiContainer& container) override;
    void SetParts(const Parts& parts) { _parts = parts; }

    void Initialize(const Career::ParkingSlot& slot);
    // Changes the look and the enabled state of the buttons but not the slot, so it has no effect
    // on whether the parking system accepts a claim.
    void SetCanClaimNow(bool ready);
    void Claim();
    void ClaimNow();

    // Holds no job until Initialize has run, so callers check Job before reading its guid.
    const Career::ParkingSlot& DeliverySlot() const { return _slot; }
    Engine::Button* ClaimButton() const { return _parts.ClaimButton; }
    Engine::Button* ClaimNowButton() const { return _parts.ClaimNowButton; }
    const Parts& parts() const { return _parts; }
    // "hh:mm:ss" of a span of local-clock ticks (days are not shown).
    static std::string FormatRemaining(std::int64_t ticks);

private:
    Engine::Routine Co_Timer();
    bool IsReady() const;
    bool IsStillDelivering() const;
    void StopClaiming();

    Parts _parts;
    // Held by value, which is why ParkingSlot.h is included above instead of a forward
    // declaration.
    Career::ParkingSlot _slot;
    const Core::Catalogues::CarsCollection* _carsCollection = nullptr;
    Career::ParkingSystem* _parkingSystem = nullptr;
    const Career::GameJobDeliverySettings* _deliverySettings = nullptr;
    Career::ITransactionManager* _transactionManager = nullptr;
    Career::IWalletService* _wallet = nullptr;
    const Career::GameJobRewardsResolver* _rewardsResolver = nullptr;
    Persistent::IPersistentManager* _persistent = nullptr;
    // Two separate subscriptions, one per button; StopClaiming resets both, so neither route can
    // start another claim after one has succeeded.
    Engine::ScopedSubscription _claimClick;
    Engine::ScopedSubscription _claimNowClick;
};

} // namespace UI
