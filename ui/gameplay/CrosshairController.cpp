/*
 * Shows the crosshair at each reported position and restarts a countdown; Update runs it down and
 * then sets the opacity to zero in one step. Start and Hide make it invisible directly.
 */
#include "ui/gameplay/CrosshairController.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "ui/gameplay/Crosshair.h"

namespace UI {

void CrosshairController::Start()
{
    if (_crosshair) _crosshair->SetAlpha(0.0f);
}

void CrosshairController::Update()
{
    if (_hideTimer > 0.0f)
        _hideTimer -= Engine::Time::deltaTime();
    else if (_crosshair)
        _crosshair->SetAlpha(0.0f);
}

void CrosshairController::SetScreenPosition(float x, float y)
{
    if (!_crosshair) return;
    _crosshair->transform()->SetPosition({x, y, 0.0f});
    _crosshair->SetAlpha(1.0f);
    _hideTimer = _hideDelay;
}

void CrosshairController::Hide()
{
    _hideTimer = 0.0f;
    if (_crosshair) _crosshair->SetAlpha(0.0f);
}

} // namespace UI
