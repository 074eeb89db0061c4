/*
 * Fills one popup with two layouts, the purchase offer and the rewards, and reports button clicks
 * through stored callbacks. Initialize sets up the offer and InitializeForRewardsAccept switches
 * to the rewards; both end by starting a skin preview. That preview runs as a routine which waits
 * for the generator, and _previewId records what has to be given back. OnDisable stops the routine
 * and releases the picture, so a preview is held only while the popup is enabled.
 */
#include "ui/hub/BuyGaragePopupPanel.h"

#include "career/contracts/ContractsManager.h"
#include "career/contracts/ContractsPageInstance.h"
#include "career/garages/GarageInfo.h"
#include "core/localization/LabelLocalizationUtils.h"
#include "core/ui/LabelTextTarget.h"
#include "detailing/tools/ToolSkinDefinition.h"
#include "detailing/tools/ToolsSkinsRegistry.h"
#include "engine/assets/Assets.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "ui/gameplay/PreviewGenerator.h"

namespace UI {

using Localization::LabelLocalizationUtils;

void BuyGaragePopupPanel::Inject(Engine::DiContainer& container)
{
    _previewGenerator = container.TryResolve<PreviewGenerator>();
    _toolsSkinsRegistry = container.TryResolve<Detailing::Tools::ToolsSkinsRegistry>();
    _contractsManager = container.TryResolve<Career::ContractsManager>();
}

// The parts must be set before this runs, as the buttons are wired only here. The handlers read
// the callbacks at click time, so Initialize can replace them later without wiring again.
void BuyGaragePopupPanel::Awake()
{
    if (_parts.CloseButton)
        _closeClick = _parts.CloseButton->onClick().Add([this] {
            // The callback runs while the popup is still active; the deactivation follows even
            // when no callback is set.
            if (_cancelCallback) _cancelCallback();
            gameObject()->SetActive(false);
        });
    if (_parts.BuyButton)
        _buyClick = _parts.BuyButton->onClick().Add([this] {
            if (_buyCallback) _buyCallback();
        });
    if (_parts.AcceptRewardButton)
        _acceptClick = _parts.AcceptRewardButton->onClick().Add([this] {
            if (_acceptCallback) _acceptCallback();
        });
    // Starts fully transparent, so no blank image shows before the first picture fades in.
    if (_parts.ToolskinPreview) _parts.ToolskinPreview->SetColor(Engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
}

void BuyGaragePopupPanel::OnEnable()
{
    // Hide switches the button's own object off as well, so every enabling has to switch it back
    // on.
    if (_parts.CloseButton) _parts.CloseButton->gameObject()->SetActive(true);
}

void BuyGaragePopupPanel::Hide()
{
    gameObject()->SetActive(false);
    if (_parts.CloseButton) _parts.CloseButton->gameObject()->SetActive(false);
}

void BuyGaragePopupPanel::Initialize(const Career::GarageInfo& garage, std::function<void()> buyRequestedCallback,
                                     std::function<void()> cancelCallback)
{
    if (_parts.GarageNameText) _parts.GarageNameText->SetText(garage.StudioName);
    if (_parts.UpgradesText) {
        LabelTextTarget target(*_parts.UpgradesText);
        LabelLocalizationUtils::FormatLocalizedText(target, "upgrade_levels_num", garage.MaxGarageLevel());
    }
    if (_parts.TasksText) {
        const Career::ContractsPageInstance* page = _contractsManager ? _contractsManager->GetContractsPageInstance(garage.ContractsPageDefinition) : nullptr;
        // A missing contracts manager, page or contract list is shown as 0 tasks.
        const int contracts = page && page->Contracts ? static_cast<int>(page->Contracts->size()) : 0;
        LabelTextTarget target(*_parts.TasksText);
        LabelLocalizationUtils::FormatLocalizedText(target, "tasks_num", contracts);
    }
    if (_parts.GaragePreview && world()) {
        Engine::AssetHandle<Engine::Sprite> thumbnail = Engine::Assets::Of(*world()).LoadAsync<Engine::Sprite>(garage.ThumbnailSprite);
        // The load may finish after the popup is gone, so the handler captures a Ref to the image
        // and tests it instead of reaching through this.
        Engine::Ref<Engine::UiImage> image = _parts.GaragePreview;
        thumbnail.Completed([image](const Engine::AssetHandle<Engine::Sprite>& handle) {
            if (handle.Succeeded() && image) image->SetSprite(handle.Result());
        });
    }
    if (_parts.ButtonBuyText) {
        LabelTextTarget target(*_parts.ButtonBuyText);
        LabelLocalizationUtils::FormatLocalizedText(target, "buy_template", Engine::Format("{0} <sprite=2>", garage.Price()));
    }
    if (_parts.LikesRewardText) _parts.LikesRewardText->SetText(Engine::Format("+{0} <sprite=0>", garage.LikesReward));
    if (_parts.AcceptLikesRewardAmountText) _parts.AcceptLikesRewardAmountText->SetText(Engine::Format("+{0}", garage.LikesReward));
    _buyCallback = std::move(buyRequestedCallback);
    _cancelCallback = std::move(cancelCallback);
    if (_parts.BuyElements) _parts.BuyElements->SetActive(true);
    if (_parts.AcceptRewardsElements) _parts.AcceptRewardsElements->SetActive(false);
    if (_parts.BuyGarageRewardsRoot) _parts.BuyGarageRewardsRoot->SetActive(!garage.DisableRewards);
    if (_parts.GaragePreviewMask) _parts.GaragePreviewMask->SetSizeDelta(_parts.BuyElementsGarageMaskSize);
    StartSkinPreview(garage.ToolSkinId);
}

// Changes only the likes amount, the layout, the mask size and the skin. The name, thumbnail and
// price stay as the last Initialize left them, so that call is expected first for the same garage.
void BuyGaragePopupPanel::InitializeForRewardsAccept(const Career::GarageInfo& garage, const std::string& toolSkinId,
                                                     std::function<void()> callback)
{
    if (_parts.AcceptLikesRewardAmountText) _parts.AcceptLikesRewardAmountText->SetText(Engine::Format("+{0}", garage.LikesReward));
    if (_parts.BuyElements) _parts.BuyElements->SetActive(false);
    if (_parts.AcceptRewardsElements) _parts.AcceptRewardsElements->SetActive(true);
    _acceptCallback = std::move(callback);
    if (_parts.GaragePreviewMask) _parts.GaragePreviewMask->SetSizeDelta(_parts.AcceptRewardsGarageMaskSize);
    StartSkinPreview(toolSkinId);
}

void BuyGaragePopupPanel::StartSkinPreview(const std::string& toolSkinId)
{
    if (!_toolsSkinsRegistry || !_toolsSkinsRegistry->TryGet(toolSkinId) || !_previewGenerator) return;
    // The routine is started only on an active object, so a popup that is initialized while
    // inactive gets no skin preview.
    if (!gameObject()->activeInHierarchy()) return;
    StartRoutine(Co_SkinPreview(toolSkinId));
}

// The id is taken by value because the routine outlives the call, and the caller's string may be
// gone by the time it resumes.
Engine::Routine BuyGaragePopupPanel::Co_SkinPreview(std::string toolSkinId)
{
    const Detailing::Tools::ToolSkinDefinition* skin = _toolsSkinsRegistry->TryGet(toolSkinId);
    PreviewOrder order;
    order.Id = "tool_" + skin->Id;
    order.Width = PreviewSize;
    order.Height = PreviewSize;
    order.Asset = skin->VisualsAsset;
    // The previous picture goes back before the next one is held.
    ReleasePreview();
    // Recorded before the wait, so that ReleasePreview can give the request back even if the popup
    // is disabled before the picture arrives.
    _previewId = order.CombinedId();
    std::shared_ptr<PreviewGenerationHandle> handle = _previewGenerator->Generate(order);
    Engine::WaitUntil arrived([handle] { return handle->Completed; });
    co_await arrived;
    // Leaving here keeps _previewId set; the request is still released by the next preview or by
    // OnDisable.
    if (!handle->Result || !_parts.ToolskinPreview) co_return;
    _parts.ToolskinPreview->SetTexture(handle->Result);
    Engine::UiTweens::Fade(_parts.ToolskinPreview, 1.0f, PreviewFadeSeconds);
}

// Does nothing when no preview is held, and clears the id at the end, so repeated calls release a
// request once.
void BuyGaragePopupPanel::ReleasePreview()
{
    if (_previewId.empty()) return;
    if (_parts.ToolskinPreview) {
        // The image lets go of the texture before the generator gets it back, and turns
        // transparent so the next picture can fade in from 0.
        _parts.ToolskinPreview->SetTexture(nullptr);
        _parts.ToolskinPreview->SetColor(Engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
    }
    if (_previewGenerator) _previewGenerator->Release(_previewId);
    _previewId.clear();
}

void BuyGaragePopupPanel::OnDisable()
{
    // The order matters: a routine still waiting must not set a texture after the release, and a
    // running fade must not raise the alpha again once ReleasePreview has set it to 0.
    StopAllRoutines();
    if (_parts.ToolskinPreview) Engine::Tweens::Kill(_parts.ToolskinPreview, true);
    ReleasePreview();
}

} // namespace UI
