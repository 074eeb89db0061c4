/*
 * Fills an order popup from a job and keeps its countdown running. Initialize stores the callbacks
 * and the deadline, fills in customer, car, rewards and tier, then settles the accept button,
 * which is either locked by auction level or labelled by price type. The click handlers read the
 * stored callbacks when clicked, so a further Initialize replaces them without new subscriptions.
 * Inject must come before Initialize, which uses the cars collection untested. Widgets are
 * optional, and each is tested before use.
 */
#include "ui/gameplay/AcceptOrderPopupPanel.h"

#include "car/CarInfo.h"
#include "career/auctions/AuctionsState.h"
#include "career/auctions/AuctionsSystem.h"
#include "career/jobs/GameJob.h"
#include "career/jobs/GameJobsCustomerTexts.h"
#include "core/catalogues/CarsCollection.h"
#include "core/localization/LabelLocalizationUtils.h"
#include "core/localization/LocalizationSystem.h"
#include "core/states/DetailingAppState.h"
#include "core/ui/LabelTextTarget.h"
#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "engine/ui/RectTransform.h"
#include "ui/gameplay/CarPreviewIcon.h"
#include "ui/hub/common/CharacterPortrait.h"
#include "ui/hub/common/GameJobTasksView.h"

#include <algorithm>

namespace UI {

using Localization::LabelLocalizationUtils;

void AcceptOrderPopupPanel::Inject(Engine::DiContainer& container)
{
    _carsCollection = container.Resolve<Core::Catalogues::CarsCollection>();
    // These two may be absent: without customer texts the description stays as it is, and without
    // the auctions system the level counts as 1.
    _customerTexts = container.TryResolve<Career::GameJobsCustomerTexts>();
    _auctionsSystem = container.TryResolve<Career::AuctionsSystem>();
}

// Has to run before Awake, which subscribes to the buttons it finds at that moment; buttons
// supplied later get no click handler.
void AcceptOrderPopupPanel::SetParts(const Parts& parts) { _parts = parts; }

void AcceptOrderPopupPanel::Awake()
{
    // The popup stays open on accept: the opener hides it.
    if (_parts.AcceptButton)
        _acceptClick = _parts.AcceptButton->onClick().Add([this] {
            // Calling an empty std::function throws, hence the test.
            if (_acceptCallback) _acceptCallback();
        });
    if (_parts.CloseButton)
        _closeClick = _parts.CloseButton->onClick().Add([this] {
            // The callback runs while the popup is still active; hiding comes last.
            if (_closeCallback) _closeCallback();
            gameObject()->SetActive(false);
        });
}

void AcceptOrderPopupPanel::OnEnable()
{
    // Brings back a button hidden by DisableCloseButton, so an opener that wants it hidden must
    // call that after the popup is enabled.
    if (_parts.CloseButton) _parts.CloseButton->gameObject()->SetActive(true);
}

std::string AcceptOrderPopupPanel::FormatTimeLeft(std::int64_t endTimestamp, std::int64_t now)
{
    // A deadline already past is clamped to 0 and shows 00:00; 125 seconds left shows 02:05.
    const std::int64_t remaining = std::max<std::int64_t>(0, endTimestamp - now);
    return Engine::Format("{0:02}:{1:02}", (remaining % 3600) / 60, remaining % 60);
}

void AcceptOrderPopupPanel::Update()
{
    if (!_parts.Time) return;
    LabelTextTarget target(*_parts.Time);
    // The remaining time is worked out from the absolute deadline each frame, so time spent hidden
    // or paused causes no drift.
    LabelLocalizationUtils::FormatLocalizedText(target, "timer", FormatTimeLeft(_jobEndTimestamp, Engine::Clock::UnixSeconds()));
}

// Changes only the horizontal position and the width; the label's y and height keep their current
// values.
void AcceptOrderPopupPanel::SetAcceptLabel(float x, float width)
{
    if (!_parts.AcceptButtonText) return;
    Engine::RectTransform* rect = _parts.AcceptButtonText->rectTransform();
    rect->SetAnchoredPosition({x, rect->anchoredPosition().y});
    rect->SetSizeDelta({width, rect->sizeDelta().y});
}

void AcceptOrderPopupPanel::Initialize(const std::shared_ptr<Career::GameJob>& gameJob, std::function<void()> onAccept,
                                       std::function<void()> onCanceled)
{
    // A null job changes nothing: callbacks, deadline and texts of the previous job stay in place.
    if (!gameJob) return;
    Career::GameJob& job = *gameJob;
    _acceptCallback = std::move(onAccept);
    _closeCallback = std::move(onCanceled);
    _jobEndTimestamp = job.JobEndTimestamp;

    if (_parts.CharacterIcon) _parts.CharacterIcon->Show(job.CustomerId);
    if (_parts.OrderDescription && _customerTexts) {
        LabelTextTarget target(*_parts.OrderDescription);
        LabelLocalizationUtils::SetLocalizedTextUsingKey(target, _customerTexts->Get(job.CustomerMessageId).MessageLocalizationKey);
    }

    const Cars::CarInfo* car = _carsCollection->Get(job.Car.Id);
    // A car missing from the collection counts as tier 1 and shows its id as the name; the preview
    // keeps its former picture.
    const int tier = car ? car->Tier : 1;
    if (car && _parts.CarPreview) {
        _parts.CarPreview->Setup(car->CarPreviewIconSprites);
        _parts.CarPreview->SetColor(job.Car.PaintColor);
    }
    if (_parts.CarName) {
        LabelTextTarget target(*_parts.CarName);
        LabelLocalizationUtils::FormatLocalizedText(target, "car_name", car ? car->CarName() : job.Car.Id);
    }
    if (_parts.PremiumReward) _parts.PremiumReward->SetText(std::to_string(job.RewardPremium));
    if (_parts.GoldReward) _parts.GoldReward->SetText(std::to_string(job.RewardGold));
    if (_parts.Tier) {
        LabelTextTarget target(*_parts.Tier);
        LabelLocalizationUtils::FormatLocalizedText(target, "tier", tier);
    }

    const bool video = job.PriceType == Career::EJobPriceType::Video;
    if (_parts.AcceptButtonVideoIcon) _parts.AcceptButtonVideoIcon->gameObject()->SetActive(video);
    // Clears the offset that an earlier locked or video job may have left on the label.
    SetAcceptLabel(0.0f, AcceptLabelWidth);

    // The button is reset before the tier lock is applied.
    const int auctionLevel = _auctionsSystem ? _auctionsSystem->GetAuctionsState().Level() : 1;
    // The panel can be filled again for another job, so the grey material, the disabled state, the
    // text colour and the level badge are all undone before the lock is decided.
    if (_parts.AcceptButton) {
        if (auto* image = _parts.AcceptButton->GetComponent<Engine::UiImage>()) image->SetMaterial(nullptr);
        _parts.AcceptButton->SetInteractable(true);
    }
    if (_parts.AcceptButtonText) _parts.AcceptButtonText->SetColor(_parts.AcceptTextColor);
    if (_parts.AcceptButtonLevel) _parts.AcceptButtonLevel->SetActive(false);

    // Locked while the auction level is below the car's tier: level 2 with tier 3 locks, level 3
    // with tier 3 does not. The lock overrides the price type, so the video icon shown above is
    // hidden again.
    if (auctionLevel < tier) {
        if (_parts.AcceptButtonVideoIcon) _parts.AcceptButtonVideoIcon->gameObject()->SetActive(false);
        if (_parts.AcceptButtonLevel) _parts.AcceptButtonLevel->SetActive(true);
        if (_parts.AcceptButtonText) {
            LabelTextTarget target(*_parts.AcceptButtonText);
            LabelLocalizationUtils::SetLocalizedTextUsingKey(target, "unlock_at");
            _parts.AcceptButtonText->SetColor(_parts.DisabledAcceptTextColor);
        }
        if (_parts.AcceptButton) {
            if (auto* image = _parts.AcceptButton->GetComponent<Engine::UiImage>()) image->SetMaterial(_parts.GrayscaleMaterial);
            _parts.AcceptButton->SetInteractable(false);
        }
        if (_parts.AcceptButtonLevelText) {
            LabelTextTarget target(*_parts.AcceptButtonLevelText);
            LabelLocalizationUtils::FormatLocalizedText(target, "playerlevel_text", tier);
        }
        SetAcceptLabel(LockedLabelX, LockedLabelWidth);
    } else if (_parts.AcceptButtonText) {
        LabelTextTarget target(*_parts.AcceptButtonText);
        const std::string accept = Localization::LocalizationSystem::Get("accept");
        switch (job.PriceType) {
        case Career::EJobPriceType::Video: {
            // The text must be set before preferredWidth is read, because the width is measured
            // from the current text.
            LabelLocalizationUtils::SetLocalizedTextUsingKey(target, "accept");
            const float labelWidth = _parts.AcceptButtonText->preferredWidth();
            const float iconWidth = _parts.AcceptButtonVideoIcon ? _parts.AcceptButtonVideoIcon->rectTransform()->rect().width : 0.0f;
            // Half the sum of the widths is the distance between the two centres when they touch,
            // and 32 adds the gap. A label of 100 and an icon of 60 give h = 112, so the label
            // moves to -56 and the icon to 56.
            const float h = (labelWidth + iconWidth) / 2.0f + 32.0f;
            SetAcceptLabel(-h / 2.0f, AcceptLabelWidth);
            if (_parts.AcceptButtonVideoIcon) {
                Engine::RectTransform* icon = _parts.AcceptButtonVideoIcon->rectTransform();
                icon->SetAnchoredPosition({h / 2.0f, icon->anchoredPosition().y});
            }
            break;
        }
        case Career::EJobPriceType::Premium:
            LabelLocalizationUtils::SetLocalizedText(target, Engine::Format("{0} {1} <sprite=1>", accept, job.PricePremium));
            break;
        case Career::EJobPriceType::Gold:
            // A gold price of 0 or less shows the plain accept text without an amount.
            if (job.PriceGold > 0)
                LabelLocalizationUtils::SetLocalizedText(target, Engine::Format("{0} {1} <sprite=2>", accept, job.PriceGold));
            else
                LabelLocalizationUtils::SetLocalizedTextUsingKey(target, "accept");
            break;
        }
    }
    // Runs for locked and unlocked orders alike, so the player sees the tasks in both cases.
    InitializeStages(Core::States::DetailingAppState::BuildStagesList(job));
}

void AcceptOrderPopupPanel::InitializeStages(const std::vector<Career::EGameJobStage>& stages)
{
    if (_parts.Stages) _parts.Stages->Setup(stages);
}

// Lasts until the popup is next enabled, when OnEnable shows the button again.
void AcceptOrderPopupPanel::DisableCloseButton()
{
    if (_parts.CloseButton) _parts.CloseButton->gameObject()->SetActive(false);
}

} // namespace UI
