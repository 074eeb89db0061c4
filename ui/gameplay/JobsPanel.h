#pragma once
// A list of customer jobs (the world map's orders): the player's level bar on top and a card per
// job, grouped by price type. Accepting goes through the facade like the map's order popup.
#include "core/ui/APanel.h"
#include "engine/di/Injectable.h"
#include "engine/di/Template.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"

#include <functional>
#include <memory>
#include <vector>

namespace Career {
class GameJob;
class IWalletService;
} // namespace Career
namespace Core {
class QZVEngine;
enum class EAcceptJobResult;
} // namespace Core
namespace Engine {
class RectTransform;
} // namespace Engine
namespace Persistent {
class IPersistentManager;
} // namespace Persistent

namespace UI {

class JobView;
class LevelWidget;

class JobsPanel : public APanel, public Engine::IInjectable {
public:
    static constexpr float RowSpacing = 20.0f;
    static constexpr float TipAfterSeconds = 1.5f;

    struct Parts {
        Engine::Button* CloseButton = nullptr;
        Engine::RectTransform* Content = nullptr;
        Engine::Template JobViewTemplate;
        float CardHeight = 300.0f;
        LevelWidget* ExpBar = nullptr;
    };

    void Inject(Engine::DiContainer& container) override;
    void SetParts(Parts parts) { _parts = std::move(parts); }

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void Refresh();
    void SetOnHideAction(std::function<void()> onHide) { _onHide = std::move(onHide); }
    void DisableCloseButton();
    void HandleJobAccepted(int index);

    std::function<void()> OnJobAccepted = [] {};
    bool ShowTutorialHand = false;
    const std::vector<Engine::Ref<JobView>>& JobsViews() const { return _jobsViews; }
    // The free accept button the tutorial hand would point at; none when nothing is affordable.
    Engine::Button* TutorialTargetButton() const { return _tutorialTargetButton.get(); }
    float InactiveTimer() const { return _inactiveTimer; }

private:
    void Accept(const std::shared_ptr<Career::GameJob>& job);
    void HandleAcceptResult(const std::string& guid, Core::EAcceptJobResult result);
    void PickTutorialTarget(const std::vector<std::shared_ptr<Career::GameJob>>& jobs);

    Parts _parts;
    Engine::DiContainer* _container = nullptr;
    Persistent::IPersistentManager* _persistent = nullptr;
    Core::QZVEngine* _qzvEngine = nullptr;
    Career::IWalletService* _wallet = nullptr;
    float _inactiveTimer = 0.0f;
    Engine::Ref<Engine::Button> _tutorialTargetButton;
    std::function<void()> _onHide;
    std::vector<Engine::Ref<JobView>> _jobsViews;
    Engine::ScopedSubscription _closeClick;
};

} // namespace UI
