/*
 * Fills the popup from a list of reward lines and a delivery kind, then leaves it up until the
 * claim click, which Claim handles by stopping the effect and hiding the panel. SetParts hands
 * over the widgets and wires the button, and Opener packs showing and filling into one callback,
 * so that its caller needs to know neither the panel nor the UI manager. The widgets, the particle
 * layer and the manager are each optional and are skipped when null.
 */
#include "ui/hub/JobCompletedDeliveryPopupPanel.h"

#include "core/localization/LabelLocalizationUtils.h"
#include "core/ui/LabelTextTarget.h"
#include "core/ui/UIManager.h"
#include "core/ui/particles/ParticlesUI2d.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"

#include <string>

namespace UI {

namespace {

// Long enough that in practice Claim ends the rain with StopAll, not this time running out.
constexpr float UntilStopped = 9999999.0f;

} // namespace

void JobCompletedDeliveryPopupPanel::Inject(Engine::DiContainer& container)
{
    // A scene without the UI particle layer (a test's) shows no rain.
    _particlesUi2d = container.TryResolve<ParticlesUI2d>();
    _uiManager = container.TryResolve<UIManager>();
}

void JobCompletedDeliveryPopupPanel::SetParts(Parts parts)
{
    _parts = parts;
    if (_parts.ClaimButton) _claimClick = _parts.ClaimButton->onClick().Add([this] { Claim(); });
}

void JobCompletedDeliveryPopupPanel::Initialize(const std::vector<Career::GameJobReward>& rewards, Career::EJobPriceType deliveryMethod)
{
    if (_particlesUi2d) _particlesUi2d->Play(ParticlesUI2d::EEffectId::GoldRain, UntilStopped, _parts.ParticlesSortingOrder);
    // The lines are split by source, and a line from some other source counts in neither sum. Job
    // 100, tools bonus 20 and garage bonus 30 show as 120 and 30.
    long long baseGold = 0;
    long long garageGold = 0;
    for (const Career::GameJobReward& line : rewards) {
        if (line.Source == Career::EGameJobRewardSource::GarageBonus) garageGold += line.Gold;
        if (line.Source == Career::EGameJobRewardSource::Job || line.Source == Career::EGameJobRewardSource::ToolsBonus)
            baseGold += line.Gold;
    }
    if (_parts.GoldBaseText) _parts.GoldBaseText->SetText(std::to_string(baseGold) + " <sprite=2>");
    if (_parts.GoldGarageBonusText) {
        LabelTextTarget target(*_parts.GoldGarageBonusText);
        Localization::LabelLocalizationUtils::FormatLocalizedText(target, "reward_popup_garage", std::to_string(garageGold) + " <sprite=2>");
    }
    const std::pair<Engine::UiImage*, Career::EJobPriceType> icons[] = {{_parts.DeliveryMethodIconFree, Career::EJobPriceType::Gold},
                                                                        {_parts.DeliveryMethodIconRewardedVideo, Career::EJobPriceType::Video},
                                                                        {_parts.DeliveryMethodIconPremium, Career::EJobPriceType::Premium}};
    // Sets all three icons and not just the matching one, so a popup that is filled again does not
    // keep the icon of the delivery before.
    for (const auto& [icon, kind] : icons)
        if (icon) icon->gameObject()->SetActive(kind == deliveryMethod);
    const char* key = nullptr;
    switch (deliveryMethod) {
    case Career::EJobPriceType::Gold: key = "job_completed_free"; break;
    case Career::EJobPriceType::Premium: key = "job_completed_premium"; break;
    case Career::EJobPriceType::Video: key = "job_completed_ad"; break;
    }
    // The switch has no default, so the key is still null here for a kind it does not list.
    if (!key) throw Engine::ArgumentOutOfRangeException("deliveryMethod");
    if (_parts.DeliveryMethodText) {
        LabelTextTarget target(*_parts.DeliveryMethodText);
        Localization::LabelLocalizationUtils::SetLocalizedTextUsingKey(target, key);
    }
}

void JobCompletedDeliveryPopupPanel::Claim()
{
    if (_particlesUi2d) _particlesUi2d->StopAll();
    // Without a manager the panel has to hide itself.
    if (_uiManager)
        _uiManager->Hide<JobCompletedDeliveryPopupPanel>();
    else
        Hide();
}

std::function<void(const std::vector<Career::GameJobReward>&, Career::EJobPriceType)> JobCompletedDeliveryPopupPanel::Opener(UIManager* uiManager)
{
    // An empty function, so the caller must test it before the call: calling an empty
    // std::function throws std::bad_function_call.
    if (!uiManager) return {};
    // The callback keeps this Ref and tests it on every call, since it can be called long after
    // Opener has returned.
    Engine::Ref<UIManager> manager(uiManager);
    return [manager](const std::vector<Career::GameJobReward>& rewards, Career::EJobPriceType method) {
        if (!manager) return;
        if (auto* popup = manager->Show<JobCompletedDeliveryPopupPanel>()) popup->Initialize(rewards, method);
    };
}

} // namespace UI
