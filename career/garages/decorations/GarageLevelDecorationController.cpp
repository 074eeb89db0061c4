/*
 * Ties the sections of a garage scene to the selected garage: they are set up when the component
 * is enabled and changed by a routine when an upgrade signal arrives. OnEnable remembers the
 * garage id that HandleGarageUpgraded compares with. Co_ShowUpgrade raises _showing, fires the
 * begin signal, hides the interface and awaits the sections one by one, and EndShow closes the
 * show. Construct or Inject has to come before OnEnable, which does nothing without a signal bus.
 */
#include "career/garages/decorations/GarageLevelDecorationController.h"

#include "career/garages/OwnedGarageInfo.h"
#include "career/garages/OwnedGaragesManager.h"
#include "core/signals/GarageSignals.h"
#include "core/ui/UIManager.h"
#include "engine/di/DiContainer.h"
#include "engine/signals/SignalBus.h"

namespace Garage::GarageScene::Decorations {

void GarageLevelDecorationController::Inject(Engine::DiContainer& container)
{
    UIVisibility setVisibility;
    // Without a UI manager the function stays empty, and the show runs without touching the
    // interface.
    if (auto* ui = container.TryResolve<UI::UIManager>()) setVisibility = [ui](bool visible) { ui->SetUIVisibility(visible); };
    Construct(*container.Resolve<Engine::SignalBus>(), container.TryResolve<Career::OwnedGaragesManager>(), std::move(setVisibility));
}

void GarageLevelDecorationController::Construct(Engine::SignalBus& signalBus, Career::OwnedGaragesManager* ownedGarages,
                                                UIVisibility setUIVisibility)
{
    _signalBus = &signalBus;
    _ownedGaragesManager = ownedGarages;
    _setUIVisibility = std::move(setUIVisibility);
}

void GarageLevelDecorationController::OnEnable()
{
    if (!_signalBus) return;
    _signalBus->Subscribe<Garage::Signals::GarageUpgradedSignal>(this, &GarageLevelDecorationController::HandleGarageUpgraded);
    const Career::OwnedGarageInfo* selected = _ownedGaragesManager ? _ownedGaragesManager->TryGetSelectedGarage() : nullptr;
    if (!selected) return;
    // Copied, because selected points into the save and is not kept past this call.
    _garageId = selected->GarageId;
    for (const auto& section : _sections)
        if (section) section->Initialize(selected->Level);
}

void GarageLevelDecorationController::OnDisable()
{
    if (_signalBus)
        _signalBus->Unsubscribe<Garage::Signals::GarageUpgradedSignal>(this, &GarageLevelDecorationController::HandleGarageUpgraded);
    // A show cut short (the scene unloaded) must not leave the interface hidden.
    if (_showing) EndShow();
}

void GarageLevelDecorationController::HandleGarageUpgraded(const Garage::Signals::GarageUpgradedSignal& signal)
{
    if (signal.GarageId != _garageId) return;
    StartRoutine(Co_ShowUpgrade(signal.OldLevel, signal.NewLevel));
}

Engine::Routine GarageLevelDecorationController::Co_ShowUpgrade(int oldLevel, int newLevel)
{
    _showing = true;
    _signalBus->Fire(Garage::Signals::GarageUpgradeAnimationBeginSignal());
    if (_setUIVisibility) _setUIVisibility(false);
    // A null section is skipped but keeps its index, so the section after an empty first slot
    // still gets index 1 and its opening pause.
    for (std::size_t i = 0; i < _sections.size(); ++i)
        if (GarageSection* section = _sections[i].get())
            co_await section->Co_HandleUpgrade(oldLevel, newLevel, static_cast<int>(i));
    EndShow();
}

void GarageLevelDecorationController::EndShow()
{
    // Cleared before the end signal, so a receiver that asks IsShowing gets false, and a later
    // OnDisable does not end a finished show twice.
    _showing = false;
    if (_setUIVisibility) _setUIVisibility(true);
    _signalBus->Fire(Garage::Signals::GarageUpgradeAnimationEndSignal());
}

} // namespace Garage::GarageScene::Decorations
