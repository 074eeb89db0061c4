/*
 * Drives a stage's bar, tool picture and element counter. SetProgress stores a target and Update
 * closes part of the gap each frame, unless the caller asks for a jump. The picture is looked up
 * by tool in _icons. Parts may be absent, so they are tested before use, but the bar must be set
 * before Awake for it to start full.
 */
#include "ui/gameplay/StageProgressPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

#include <string>

namespace UI {

std::string ToString(EStageProgressToolIcon tool)
{
    switch (tool) {
    case EStageProgressToolIcon::FoamGun: return "FoamGun";
    case EStageProgressToolIcon::PressureWasher: return "PressureWasher";
    case EStageProgressToolIcon::FenderBrush: return "FenderBrush";
    case EStageProgressToolIcon::RimBrush: return "RimBrush";
    case EStageProgressToolIcon::Hammer: return "Hammer";
    case EStageProgressToolIcon::VacuumCleaner: return "VacuumCleaner";
    case EStageProgressToolIcon::Rug: return "Rug";
    case EStageProgressToolIcon::Spray: return "Spray";
    case EStageProgressToolIcon::TrashCan: return "TrashCan";
    case EStageProgressToolIcon::Polisher: return "Polisher";
    case EStageProgressToolIcon::Light: return "Light";
    }
    // Reached by a value without a case above; its number still makes the error in SetIcon
    // readable.
    return std::to_string(static_cast<int>(tool));
}

void StageProgressPanel::SetParts(Engine::Label* currentWindowText, Engine::UiImage* progressBarFill, Engine::UiImage* iconImage)
{
    _currentWindowText = currentWindowText;
    _progressBarFill = progressBarFill;
    _iconImage = iconImage;
}

// A fresh panel starts full and drains toward the first target a stage sets.
void StageProgressPanel::Awake()
{
    if (_progressBarFill) _progressBarFill->SetFillAmount(1.0f);
}

void StageProgressPanel::Update()
{
    if (!_progressBarFill) return;
    const float fill = _progressBarFill->fillAmount();
    // A 0.02 s frame covers 0.24 of the gap, so from 1 toward 0 the fill goes 0.76, then about
    // 0.58. From 1/12 s upward the clamp lands it on the target.
    _progressBarFill->SetFillAmount(fill + (_targetFill - fill) * Engine::Mathf::Clamp01(Engine::Time::deltaTime() * 12.0f));
}

void StageProgressPanel::SetProgress(float t, bool animate)
{
    if (!animate && _progressBarFill) _progressBarFill->SetFillAmount(t);
    // Set on a jump too, or the next Update would ease the bar back toward the old target.
    _targetFill = t;
}

void StageProgressPanel::SetIcon(EStageProgressToolIcon tool)
{
    for (const ToolIcon& entry : _icons) {
        if (entry.Tool != tool) continue;
        // Tested only after a match, so an unknown tool is logged even when there is no image.
        if (!_iconImage) return;
        _iconImage->SetSprite(entry.Icon);
        // Fitted to the height, keeping the picture's aspect.
        const Engine::Vector2 pixels = entry.Icon ? entry.Icon->size() : Engine::Vector2(1.0f, 1.0f);
        // A 100 by 50 picture at height 47 becomes 94 wide. A picture of zero height gets a
        // square, which also avoids dividing by zero.
        const float width = pixels.y > 0.0f ? _iconHeight * pixels.x / pixels.y : _iconHeight;
        _iconImage->rectTransform()->SetSizeDelta({width, _iconHeight});
        return;
    }
    Engine::Log::Error("Couldn't find icon for tool: " + ToString(tool));
}

void StageProgressPanel::SetElementsLeftVisibility(bool visible)
{
    if (_currentWindowText) _currentWindowText->gameObject()->SetActive(visible);
}

void StageProgressPanel::SetElementsLeft(int current, int max)
{
    if (!_currentWindowText) return;
    // Undoes an earlier hide, so a caller that wants the counter hidden must hide it after setting
    // the numbers.
    _currentWindowText->gameObject()->SetActive(true);
    _currentWindowText->SetText(std::to_string(current) + "/" + std::to_string(max));
}

} // namespace UI
