/*
 * SetProgress and SetScreenPosition store targets, and Update moves the ring's fill and position a
 * fraction of the remaining way toward them each frame. With lerp false the value is also applied
 * at once. A missing ring or fill is skipped.
 */
#include "ui/gameplay/ActionProgressPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "ui/gameplay/RingFillImage.h"

namespace UI {

void ActionProgressPanel::SetParts(Engine::RectTransform* root, RingFillImage* fill)
{
    _root = root;
    _fill = fill;
}

void ActionProgressPanel::Awake()
{
    if (_root) _root->gameObject()->SetActive(true);
}

void ActionProgressPanel::Update()
{
    // A 0.02 s frame covers 0.2 of the remaining distance; from 0.1 s up the clamp lands exactly
    // on the target instead of overshooting.
    const float k = Engine::Mathf::Clamp01(Engine::Time::deltaTime() * 10.0f);
    if (_fill) _fill->SetFillAmount(_fill->fillAmount() + (_targetFill - _fill->fillAmount()) * k);
    if (_root) {
        const Engine::Vector3 at = _root->position();
        _root->SetPosition({at.x + (_targetScreenPosition.x - at.x) * k, at.y + (_targetScreenPosition.y - at.y) * k, at.z - at.z * k});
    }
}

void ActionProgressPanel::SetProgress(float progress, bool lerp)
{
    // Stored for a jump too, or Update would pull the fill back toward the old target.
    _targetFill = progress;
    if (!lerp && _fill) _fill->SetFillAmount(progress);
}

void ActionProgressPanel::SetScreenPosition(Engine::Vector2 screenPos, bool lerp)
{
    _targetScreenPosition = screenPos;
    if (!lerp && _root) _root->SetPosition({screenPos.x, screenPos.y, 0.0f});
}

float ActionProgressPanel::Fill() const { return _fill ? _fill->fillAmount() : 0.0f; }

Engine::Vector2 ActionProgressPanel::RingPosition() const
{
    if (!_root) return {};
    const Engine::Vector3 at = _root->position();
    return {at.x, at.y};
}

} // namespace UI
