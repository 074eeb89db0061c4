#pragma once
// Developer tool: cheat commands over the career's services. Nothing registers them with a
// console; the developer panel calls them from its buttons.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/di/Injectable.h"
#include "core/devtools/PerformanceOverlay.h"

#include <string>

namespace Career {
class CarPartsInventorySystem;
class GameJobsSystem;
class IWalletService;
class LevelSystem;
} // namespace Career
namespace Cars::Tuning {
class CarPartsCollection;
} // namespace Cars::Tuning

namespace Core::DevTools {

class ConsoleCommandsRegisterer : public Engine::Component, public Engine::IInjectable {
public:
    void Inject(Engine::DiContainer& container) override;
    void SetOverlay(PerformanceOverlay* overlay) { _overlay = overlay; }

    void GiveGold(int amount);
    void GivePremium(int amount);
    void GiveExp(int amount);
    void TogglePerformanceOverlay();
    void ResetOrders();
    // Does nothing.
    void GiveCarPart(const std::string& partId);

private:
    Career::IWalletService* _wallet = nullptr;
    Career::CarPartsInventorySystem* _carParts = nullptr;
    Career::LevelSystem* _levels = nullptr;
    Cars::Tuning::CarPartsCollection* _partsCollection = nullptr;
    Career::GameJobsSystem* _jobs = nullptr;
    Engine::Ref<PerformanceOverlay> _overlay;
};

} // namespace Core::DevTools
