#include "ui/hub/JobCompletedPanel.h"

#include "career/jobs/GameJob.h"
#include "core/localization/LabelLocalizationUtils.h"
#include "core/localization/LabelTextTarget.h"
#include "core/localization/LocalizationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/core/Time.h"

#include <string>

namespace UI {

namespace {

// Shaped on the way in while the language is written right to left.
Localization::ILocalizedTextTarget& Target(Engine::Label& label)
{
    return *label.gameObject()->GetOrAddComponent<Localization::LabelTextTarget>();
}

void ShowExp(Engine::Label* label, int exp)
{
    if (label) Localization::LabelLocalizationUtils::FormatLocalizedText(Target(*label), "job_completed_exp", exp);
}

} // namespace

void JobCompletedPanel::SetParts(Parts parts)
{
    _parts = parts;
    _cardSubscriptions.clear();
    const std::pair<Engine::Button*, Career::EJobPriceType> cards[] = {{_parts.FreeCard, Career::EJobPriceType::Gold},
                                                                       {_parts.VideoCard, Career::EJobPriceType::Video},
                                                                       {_parts.PremiumCard, Career::EJobPriceType::Premium}};
    for (const auto& [button, type] : cards)
        if (button) _cardSubscriptions.emplace_back(button->onClick().Add([this, type = type] { _onDeliveryRequested.Invoke(type); }));
}

void JobCompletedPanel::Initialize(const Career::GameJob& job)
{
    if (_parts.CarName) {
        const std::string name = Localization::LocalizationSystem::Get("car_" + job.Car.Id);
        Localization::LabelLocalizationUtils::SetLocalizedText(Target(*_parts.CarName), name.empty() ? job.Car.Id : name);
    }
    ShowExp(_parts.Exp, 0);
    if (_parts.Hint) _parts.Hint->SetText("");
}

Engine::Routine JobCompletedPanel::Co_AnimateExp(int exp)
{
    constexpr float seconds = 0.8f;
    for (float t = 0.0f; t < seconds; t += Engine::Time::deltaTime()) {
        ShowExp(_parts.Exp, static_cast<int>(static_cast<float>(exp) * t / seconds));
        co_await Engine::NextFrame();
    }
    ShowExp(_parts.Exp, exp);
}

Engine::Routine JobCompletedPanel::Co_ShowContinueButton()
{
    if (_parts.Hint) Localization::LabelLocalizationUtils::SetLocalizedTextUsingKey(Target(*_parts.Hint), "job_completed_choose_delivery");
    co_await Engine::WaitForSeconds(0.5f);
}

Engine::Button* JobCompletedPanel::Card(Career::EJobPriceType type) const
{
    switch (type) {
    case Career::EJobPriceType::Gold: return _parts.FreeCard;
    case Career::EJobPriceType::Video: return _parts.VideoCard;
    case Career::EJobPriceType::Premium: return _parts.PremiumCard;
    }
    return nullptr;
}

} // namespace UI
