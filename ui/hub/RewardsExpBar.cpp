/*
 * Runs two motions at once: Update moves the shown number in whole steps, and eases the fill
 * towards that number's fraction, so the bar trails the text. SetExp caps its target at the
 * current _nextLevelExp, so SetNextLevelExp has to come first. Awake styles the chests and needs
 * SetParts before it.
 */
#include "ui/hub/RewardsExpBar.h"

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace UI {

void RewardsExpBar::SetParts(Parts parts)
{
    _parts = std::move(parts);
    _chests.assign(_parts.Chests.begin(), _parts.Chests.end());
}

void RewardsExpBar::Awake()
{
    for (size_t i = 0; i < _chests.size(); ++i) {
        Engine::UiImage* chest = _chests[i].get();
        if (!chest) continue;
        const bool golden = i + 1 == _chests.size();
        chest->SetSprite(golden ? _parts.GoldenChest : _parts.Chest);
        chest->SetPreserveAspect(true);
        if (auto* rect = chest->rectTransform()) {
            const Engine::Vector2 size = rect->sizeDelta();
            // Keeps the laid-out proportions: a 120 by 60 chest at ChestHeight 80 becomes 160 by
            // 80. A zero height falls back to a square.
            const float aspect = size.y > 0.0f ? size.x / size.y : 1.0f;
            rect->SetSizeDelta({_parts.ChestHeight * aspect, _parts.ChestHeight});
        }
    }
}

int RewardsExpBar::StepFor(int distance)
{
    // The bounds are exclusive: from 120 away, four steps of 5 lead to 100, where the step drops
    // to 4.
    if (distance > 1000) return 10;
    if (distance > 100) return 5;
    if (distance > 50) return 4;
    if (distance > 10) return 2;
    return 1;
}

void RewardsExpBar::SetExp(int exp, bool animate)
{
    _targetExp = std::min(exp, _nextLevelExp);
    if (animate) return;
    _exp = exp;
    if (_parts.Fill) _parts.Fill->SetFillAmount(_nextLevelExp > 0 ? static_cast<float>(exp) / static_cast<float>(_nextLevelExp) : 0.0f);
    ShowText();
}

float RewardsExpBar::TargetFill() const
{
    return _nextLevelExp > 0 ? static_cast<float>(_targetExp) / static_cast<float>(_nextLevelExp) : 0.0f;
}

bool RewardsExpBar::IsAnimating() const { return _parts.Fill && std::abs(_parts.Fill->fillAmount() - TargetFill()) > 0.01f; }

void RewardsExpBar::ShowText()
{
    if (_parts.ExpText) _parts.ExpText->SetText(std::to_string(_exp) + "/" + std::to_string(_nextLevelExp));
}

void RewardsExpBar::Update()
{
    const float dt = Engine::Time::deltaTime();
    // The timer keeps falling while idle, so the first tick towards a new target needs no wait.
    _nextTickTimer -= dt;
    if (_nextTickTimer <= 0.0f && _exp != _targetExp) {
        _nextTickTimer = TickSeconds;
        const int distance = std::abs(_targetExp - _exp);
        const int step = std::min(StepFor(distance), distance);
        _exp += _targetExp > _exp ? step : -step;
    }
    if (_parts.Fill) {
        const float goal = Engine::Mathf::Clamp01(_nextLevelExp > 0 ? static_cast<float>(_exp) / static_cast<float>(_nextLevelExp) : 0.0f);
        const float now = _parts.Fill->fillAmount();
        // Closes a 10 * dt share of the gap, a fifth at 0.02 s; the clamp prevents overshoot in
        // frames longer than 0.1 s.
        _parts.Fill->SetFillAmount(now + (goal - now) * Engine::Mathf::Clamp01(10.0f * dt));
    }
    ShowText();
}

} // namespace UI
