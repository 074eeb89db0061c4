#include "ui/hub/JobCompletedPanel.h"

#include "career/jobs/GameJob.h"
#include "core/localization/LocalizationSystem.h"
#include "engine/core/Time.h"

#include <string>

namespace UI {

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
        _parts.CarName->SetText(name.empty() ? job.Car.Id : name);
    }
    if (_parts.Exp) _parts.Exp->SetText("+0 XP");
    if (_parts.Hint) _parts.Hint->SetText("");
}

Engine::Routine JobCompletedPanel::Co_AnimateExp(int exp)
{
    constexpr float seconds = 0.8f;
    for (float t = 0.0f; t < seconds; t += Engine::Time::deltaTime()) {
        if (_parts.Exp) _parts.Exp->SetText("+" + std::to_string(static_cast<int>(static_cast<float>(exp) * t / seconds)) + " XP");
        co_await Engine::NextFrame();
    }
    if (_parts.Exp) _parts.Exp->SetText("+" + std::to_string(exp) + " XP");
}

Engine::Routine JobCompletedPanel::Co_ShowContinueButton()
{
    if (_parts.Hint) _parts.Hint->SetText("Choose how the car goes home");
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
