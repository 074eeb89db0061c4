#pragma once
// Lays the saved world-map orders onto the map's order pins in a seeded, repeatable order and
// runs the accept flow: pin, order popup, the facade's accept, and the order's removal.
#include "engine/core/Component.h"
#include "engine/di/Injectable.h"

#include <memory>
#include <string>
#include <vector>

namespace Career {
class GameJob;
class GarageController;
} // namespace Career
namespace Core {
class QZVEngine;
enum class EAcceptJobResult;
} // namespace Core
namespace Persistent {
class IPersistentManager;
} // namespace Persistent

namespace UI {

class UIManager;
class WorldMapOrder;

class WorldMapOrdersManager : public Engine::Component, public Engine::IInjectable {
public:
    void Inject(Engine::DiContainer& container) override;
    void SetOrders(std::vector<WorldMapOrder*> orders);

    void OnEnable() override;
    void Refresh();
    void PlaceJobsOnMap();

    const std::vector<Engine::Ref<WorldMapOrder>>& MapOrders() const { return _mapOrders; }

private:
    void HandleOrderClicked(const std::shared_ptr<Career::GameJob>& job);
    void HandleAcceptResult(const std::string& guid, Core::EAcceptJobResult result);

    std::vector<Engine::Ref<WorldMapOrder>> _mapOrders;
    Persistent::IPersistentManager* _persistent = nullptr;
    UIManager* _uiManager = nullptr;
    Core::QZVEngine* _qzvEngine = nullptr;
    Career::GarageController* _garageController = nullptr;
};

} // namespace UI
