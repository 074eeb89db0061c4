#pragma once
// The order popup: customer, request, car and colour, rewards, time left, the job's stages and
// an accept button whose label states the price, or the level that unlocks the car's tier.
// The opener decides what accepting does and hides the popup.
#include "career/jobs/EGameJobStage.h"
#include "core/ui/APanel.h"
#include "engine/core/Color.h"
#include "engine/di/Injectable.h"
#include "engine/events/Event.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Career {
class AuctionsSystem;
class GameJob;
struct GameJobsCustomerTexts;
} // namespace Career
namespace Core::Catalogues {
class CarsCollection;
} // namespace Core::Catalogues
namespace Engine {
class RectTransform;
} // namespace Engine

namespace UI {

class CarPreviewIcon;
class CharacterPortrait;
class GameJobTasksView;

class AcceptOrderPopupPanel : public APanel, public Engine::IInjectable {
public:
    static constexpr float AcceptLabelWidth = 408.0f;
    static constexpr float LockedLabelWidth = 242.3456f;
    static constexpr float LockedLabelX = -82.0f;

    struct Parts {
        CharacterPortrait* CharacterIcon = nullptr;
        Engine::Label* OrderDescription = nullptr;
        Engine::Label* Tier = nullptr;
        Engine::Label* CarName = nullptr;
        CarPreviewIcon* CarPreview = nullptr;
        GameJobTasksView* Stages = nullptr;
        Engine::Label* Time = nullptr;
        Engine::Label* PremiumReward = nullptr;
        Engine::Label* GoldReward = nullptr;
        Engine::Button* AcceptButton = nullptr;
        Engine::Label* AcceptButtonText = nullptr;
        Engine::GameObject* AcceptButtonLevel = nullptr;
        Engine::Label* AcceptButtonLevelText = nullptr;
        Engine::UiImage* AcceptButtonVideoIcon = nullptr;
        Engine::Button* CloseButton = nullptr;
        Engine::Color AcceptTextColor{0.0f, 1.0f, 0.0f, 1.0f};
        Engine::Color DisabledAcceptTextColor{0.5f, 0.5f, 0.5f, 1.0f};
        std::shared_ptr<Engine::Material> GrayscaleMaterial;
    };

    void Inject(Engine::DiContainer& container) override;
    void SetParts(const Parts& parts);

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void Initialize(const std::shared_ptr<Career::GameJob>& gameJob, std::function<void()> onAccept, std::function<void()> onCanceled);
    void InitializeStages(const std::vector<Career::EGameJobStage>& stages);
    void DisableCloseButton();

    Engine::Button* AcceptOrderButton() const { return _parts.AcceptButton; }
    Engine::Button* CloseButton() const { return _parts.CloseButton; }
    const Parts& parts() const { return _parts; }
    // "mm:ss" of the time left before the end time (hours dropped; zero once it has passed).
    static std::string FormatTimeLeft(std::int64_t endTimestamp, std::int64_t now);

private:
    void SetAcceptLabel(float x, float width);

    Parts _parts;
    const Core::Catalogues::CarsCollection* _carsCollection = nullptr;
    const Career::GameJobsCustomerTexts* _customerTexts = nullptr;
    Career::AuctionsSystem* _auctionsSystem = nullptr;
    std::int64_t _jobEndTimestamp = 0;
    std::function<void()> _acceptCallback;
    std::function<void()> _closeCallback;
    Engine::ScopedSubscription _acceptClick;
    Engine::ScopedSubscription _closeClick;
};

} // namespace UI
