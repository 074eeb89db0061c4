/*
 * Decides which garage pins and cards the map shows, and turns a pin click into a selection, a
 * free unlock or a purchase. Refresh runs on enable, sets visibility from ownership and tutorial
 * state, and gives each live pin its click callback. A purchase passes through the popup's
 * callbacks to HandleGarageBought, which plays an effect before closing the map and selecting the
 * garage. Inject must run before the first enable, since Refresh uses the resolved services
 * without checking them.
 */
#include "ui/hub/WorldMapPanel.h"

#include "career/garages/GarageController.h"
#include "career/garages/OwnedGaragesManager.h"
#include "career/levels/LevelSystem.h"
#include "core/ui/UIManager.h"
#include "core/ui/particles/ParticlesUI2d.h"
#include "detailing/tools/ToolSkinDefinition.h"
#include "detailing/tools/ToolsSkinsManager.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "services/analytics/AnalyticsManager.h"
#include "tutorial/TutorialController.h"
#include "ui/hub/BuyGaragePopupPanel.h"
#include "ui/hub/WorldMapAuctions.h"
#include "ui/hub/WorldMapCarDealer.h"
#include "ui/hub/WorldMapGarage.h"
#include "ui/hub/WorldMapOrdersManager.h"

namespace UI {

void WorldMapPanel::Inject(Engine::DiContainer& container)
{
    _garageController = container.Resolve<Career::GarageController>();
    _ownedGarages = container.Resolve<Career::OwnedGaragesManager>();
    _levelSystem = container.Resolve<Career::LevelSystem>();
    // The services fetched with TryResolve may be null and are tested before use; those fetched
    // with Resolve are used directly.
    _particles = container.TryResolve<ParticlesUI2d>();
    _uiManager = container.Resolve<UIManager>();
    _analytics = container.TryResolve<Services::AnalyticsManager>();
    _tutorialController = container.Resolve<Tutorial::TutorialController>();
    _toolsSkinsManager = container.TryResolve<Detailing::Tools::ToolsSkinsManager>();
}

void WorldMapPanel::SetParts(const Parts& parts)
{
    _garages.clear();
    for (WorldMapGarage* garage : parts.Garages) _garages.emplace_back(garage);
    _backRoot = parts.BackRoot;
    _backButton = parts.BackButton;
    _carDealer = parts.CarDealer;
    _auctions = parts.Auctions;
    _orders = parts.Orders;
}

void WorldMapPanel::Awake()
{
    if (_backButton) _backClick = _backButton->onClick().Add([this] { HidePanel(); });
}

void WorldMapPanel::OnEnable()
{
    Refresh();
    if (_analytics) _analytics->MapPanelOpen();
}

void WorldMapPanel::Refresh()
{
    const bool tutorialCompleted = _tutorialController->IsTutorialCompleted();
    for (const Engine::Ref<WorldMapGarage>& pin : _garages) {
        if (!pin) continue;
        // The callback captures its own copy of the garage data, so a click does not read the pin
        // again.
        const Career::GarageInfo garage = pin->GarageInfo();
        pin->SetButtonClickedCallback([this, garage] { HandleGarageClicked(garage); });
        // An empty id means the garage has no prerequisite; otherwise the pin stays hidden until
        // that other garage is owned.
        const bool prerequisite = garage.ShowIfUnlockedAnotherGarage.empty() || _ownedGarages->IsGarageOwned(garage.ShowIfUnlockedAnotherGarage);
        const bool partnerAllowed =
            tutorialCompleted || garage.GarageType != Career::GarageInfo::EGarageType::Vexmor || _tutorialController->CanShowVexmorPack();
        pin->gameObject()->SetActive(prerequisite && partnerAllowed);
    }
    // A card whose screen is not part of the game yet stays hidden.
    auto hasScreen = [this](const char* id) { return _uiManager->FindState(id) != nullptr; };
    if (_carDealer) _carDealer->gameObject()->SetActive(_tutorialController->CanShowCarDealer() && hasScreen(WorldMapCarDealer::PanelId));
    if (_auctions) _auctions->gameObject()->SetActive(_tutorialController->CanShowAuctions() && hasScreen(WorldMapAuctions::PanelId));
    if (_backRoot) _backRoot->SetActive(true);
    // Clears the block set by HandleGarageBought, so the pins respond again when the map is next
    // enabled.
    BlockInput = false;
}

void WorldMapPanel::DisableBack()
{
    if (_backRoot) _backRoot->SetActive(false);
}

void WorldMapPanel::HidePanel()
{
    _uiManager->Hide<WorldMapPanel>();
    // The action runs once per SetOnHideAction. It is moved out and the member nulled before the
    // call, so an action that hides the panel again does not run itself twice, and one that sets a
    // new action does not lose it.
    if (_onHide) {
        std::function<void()> onHide = std::move(_onHide);
        _onHide = nullptr;
        onHide();
    }
}

void WorldMapPanel::HandleGarageClicked(const Career::GarageInfo& garage)
{
    if (BlockInput) return;
    if (_ownedGarages->IsGarageOwned(garage.Id)) {
        HidePanel();
        _garageController->SelectGarage(garage.Id);
        return;
    }
    // This garage type skips the popup, the price and the level check.
    if (garage.GarageType == Career::GarageInfo::EGarageType::Vexmor) {
        _ownedGarages->ForceUnlock(garage.Id);
        HidePanel();
        _garageController->SelectGarage(garage.Id);
        return;
    }
    // A click below the required level does nothing: with a minimum of 5, level 4 stops here and
    // level 5 reaches the popup.
    if (_levelSystem->Level() < garage.MinPlayerLevelToUnlock()) return;
    auto* popup = _uiManager->Show<BuyGaragePopupPanel>();
    if (!popup) return;
    // The popup's callbacks can run after this panel is gone, so they hold a Ref and test it
    // instead of capturing this.
    Engine::Ref<WorldMapPanel> self(this);
    popup->Initialize(
        garage,
        [self, garage] {
            if (!self) return;
            // Any result other than Purchased only logs and returns, without hiding the popup from
            // here.
            if (self->_ownedGarages->UnlockGarage(garage.Id) != Career::ETransactionResult::Purchased) {
                Engine::Log::Info("Not enought money :)");
                return;
            }
            if (garage.DisableRewards) {
                self->HandleGarageBought(garage);
                return;
            }
            // With no skins manager or no skin returned, the rewards view still opens, with an
            // empty skin id.
            const Detailing::Tools::ToolSkinDefinition* skin = self->_toolsSkinsManager ? self->_toolsSkinsManager->UnlockRandom() : nullptr;
            auto* rewards = self->_uiManager->Get<BuyGaragePopupPanel>(true);
            if (!rewards) {
                self->HandleGarageBought(garage);
                return;
            }
            rewards->InitializeForRewardsAccept(garage, skin ? skin->Id : std::string(), [self, garage] {
                if (self) self->HandleGarageBought(garage);
            });
        },
        [self] {
            if (self) self->BlockInput = false;
        });
}

void WorldMapPanel::HandleGarageBought(const Career::GarageInfo& garage)
{
    _uiManager->Hide<BuyGaragePopupPanel>();
    for (const Engine::Ref<WorldMapGarage>& pin : _garages)
        if (pin && pin->GarageInfo().Id == garage.Id) {
            pin->AnimateGarageOwnedIcon(OwnedIconDelay);
            break;
        }
    // Set after the popup is hidden, so it holds even if the popup's second callback, which clears
    // it, runs during that call. It keeps pin clicks out while the effect plays.
    BlockInput = true;
    Engine::Ref<WorldMapPanel> self(this);
    // The id is copied because finish may run after the caller's garage reference has expired.
    const std::string id = garage.Id;
    auto finish = [self, id] {
        if (!self) return;
        self->HidePanel();
        self->_garageController->SelectGarage(id);
    };
    if (_particles)
        _particles->Play(ParticlesUI2d::EEffectId::GoldRain, GoldRainSeconds, GoldRainSortingOrder, finish);
    else
        finish();
}

} // namespace UI
