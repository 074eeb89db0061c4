#pragma once
// Dresses a garage scene for the selected garage's level, and plays the upgrade show section by
// section when that garage is upgraded, with the interface hidden for the whole show.
#include "career/garages/decorations/GarageSection.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/di/Injectable.h"
#include "engine/routines/Routine.h"

#include <functional>
#include <string>
#include <vector>

namespace Career {
class OwnedGaragesManager;
} // namespace Career
namespace Engine {
class SignalBus;
} // namespace Engine
namespace Garage::Signals {
class GarageUpgradedSignal;
} // namespace Garage::Signals

namespace Garage::GarageScene::Decorations {

class GarageLevelDecorationController : public Engine::Component, public Engine::IInjectable {
public:
    using UIVisibility = std::function<void(bool visible)>;

    void Inject(Engine::DiContainer& container) override;
    void Construct(Engine::SignalBus& signalBus, Career::OwnedGaragesManager* ownedGarages, UIVisibility setUIVisibility);
    // In show order.
    void SetSections(std::vector<Engine::Ref<GarageSection>> sections) { _sections = std::move(sections); }
    const std::vector<Engine::Ref<GarageSection>>& sections() const { return _sections; }
    const std::string& garageId() const { return _garageId; }
    bool IsShowing() const { return _showing; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleGarageUpgraded(const Garage::Signals::GarageUpgradedSignal& signal);
    Engine::Routine Co_ShowUpgrade(int oldLevel, int newLevel);
    void EndShow();

    Engine::SignalBus* _signalBus = nullptr;
    Career::OwnedGaragesManager* _ownedGaragesManager = nullptr;
    UIVisibility _setUIVisibility;
    std::vector<Engine::Ref<GarageSection>> _sections;
    std::string _garageId;
    bool _showing = false;
};

} // namespace Garage::GarageScene::Decorations
