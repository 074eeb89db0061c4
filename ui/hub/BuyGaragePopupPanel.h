#pragma once
// The purchase of a garage from the world map: its name, thumbnail, upgrade levels, contracts,
// gold price, likes and a preview of the tool skin that comes with it; after the purchase a
// second layout shows the rewards with an accept button. The map buys; this only reports.
#include "core/ui/APanel.h"
#include "engine/core/Vector2.h"
#include "engine/di/Injectable.h"
#include "engine/events/Event.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UiImage.h"

#include <functional>
#include <string>

namespace Career {
class ContractsManager;
struct GarageInfo;
} // namespace Career
namespace Detailing::Tools {
class ToolsSkinsRegistry;
} // namespace Detailing::Tools
namespace Engine {
class RectTransform;
} // namespace Engine

namespace UI {

class PreviewGenerator;

class BuyGaragePopupPanel : public APanel, public Engine::IInjectable {
public:
    static constexpr int PreviewSize = 256;
    static constexpr float PreviewFadeSeconds = 0.2f;

    struct Parts {
        Engine::Button* CloseButton = nullptr;
        Engine::Button* BuyButton = nullptr;
        Engine::Label* ButtonBuyText = nullptr;
        Engine::UiImage* GaragePreview = nullptr;
        Engine::Label* UpgradesText = nullptr;
        Engine::Label* TasksText = nullptr;
        Engine::Label* GarageNameText = nullptr;
        Engine::GameObject* BuyGarageRewardsRoot = nullptr;
        Engine::Label* LikesRewardText = nullptr;
        Engine::Label* AcceptLikesRewardAmountText = nullptr;
        Engine::RawImage* ToolskinPreview = nullptr;
        Engine::GameObject* BuyElements = nullptr;
        Engine::GameObject* AcceptRewardsElements = nullptr;
        Engine::RectTransform* GaragePreviewMask = nullptr;
        Engine::Vector2 BuyElementsGarageMaskSize{760.0f, 420.0f};
        Engine::Vector2 AcceptRewardsGarageMaskSize{560.0f, 300.0f};
        Engine::Button* AcceptRewardButton = nullptr;
    };

    void Inject(Engine::DiContainer& container) override;
    void SetParts(const Parts& parts) { _parts = parts; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Hide() override;

    void Initialize(const Career::GarageInfo& garage, std::function<void()> buyRequestedCallback, std::function<void()> cancelCallback);
    void InitializeForRewardsAccept(const Career::GarageInfo& garage, const std::string& toolSkinId, std::function<void()> callback);

    Engine::Button* BuyButton() const { return _parts.BuyButton; }
    const Parts& parts() const { return _parts; }
    // The preview held from the generator; empty when none.
    const std::string& PreviewId() const { return _previewId; }

private:
    void StartSkinPreview(const std::string& toolSkinId);
    Engine::Routine Co_SkinPreview(std::string toolSkinId);
    void ReleasePreview();

    Parts _parts;
    PreviewGenerator* _previewGenerator = nullptr;
    const Detailing::Tools::ToolsSkinsRegistry* _toolsSkinsRegistry = nullptr;
    Career::ContractsManager* _contractsManager = nullptr;
    std::function<void()> _buyCallback;
    std::function<void()> _cancelCallback;
    std::function<void()> _acceptCallback;
    std::string _previewId;
    Engine::ScopedSubscription _closeClick;
    Engine::ScopedSubscription _buyClick;
    Engine::ScopedSubscription _acceptClick;
};

} // namespace UI
