#pragma once
// Moves the crosshair to where a tool works; it fades once the tool has not moved it for a
// while, so it shows only while something is being painted.
#include "detailing/tools/ICrosshairController.h"
#include "engine/core/Component.h"
#include "ui/gameplay/Crosshair.h"

namespace UI {


class CrosshairController : public Engine::Component, public Detailing::Tools::ICrosshairController {
public:
    // -- set by the template
    void SetCrosshair(Crosshair* crosshair) { _crosshair = crosshair; }
    void SetHideDelay(float seconds) { _hideDelay = seconds; }

    void Start() override;
    void Update() override;

    void SetScreenPosition(float x, float y) override;
    void Hide();

    Crosshair* GetCrosshair() const { return _crosshair.get(); }

private:
    Engine::Ref<Crosshair> _crosshair;
    float _hideDelay = 1.5f;
    float _hideTimer = 0.0f;
};

} // namespace UI
