/*
 * Eases a bar's fill toward a target and colours it from the gradient at that same fill.
 */
#include "ui/gameplay/StageProgressBar.h"

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"

#include <cmath>

namespace UI {

void StageProgressBar::SetParts(Engine::UiImage* bar, ColorGradient gradient)
{
    _bar = bar;
    _gradient = std::move(gradient);
}

void StageProgressBar::SetProgress(float t, bool animate)
{
    if (std::isnan(t)) {
        Engine::Log::Error("T is not a number!");
        t = 0.0f;
    }
    _targetProgress = t;
    if (!animate) Paint(t);
}

void StageProgressBar::Update()
{
    if (!_bar) return;
    float fill = _bar->fillAmount();
    if (std::isnan(fill)) fill = 0.0f;
    // A 0.02 s frame covers 0.1 of the gap, so from 0 toward 1 the fill goes 0.1, then 0.19. The
    // clamp keeps frames over 0.2 s from overshooting.
    fill += (_targetProgress - fill) * Engine::Mathf::Clamp01(Engine::Time::deltaTime() * 5.0f);
    Paint(std::isnan(fill) ? 0.0f : Engine::Mathf::Clamp01(fill));
}

void StageProgressBar::Paint(float fill)
{
    if (!_bar) return;
    _bar->SetFillAmount(fill);
    _bar->SetColor(_gradient.Evaluate(fill));
}

} // namespace UI
