#pragma once
// The current stage's progress in the detailing top bar: a filled bar that eases toward the
// progress the stage reports, coloured along a gradient by how full it is.
#include "core/ui/particles/ColorGradient.h"
#include "engine/core/Component.h"
#include "engine/ui/UiImage.h"

namespace UI {

class StageProgressBar : public Engine::Component {
public:
    // -- set by the template
    void SetParts(Engine::UiImage* bar, ColorGradient gradient);

    // NaN is logged and taken as 0; without animation the bar jumps there.
    void SetProgress(float t, bool animate);

    void Update() override;

    float TargetProgress() const { return _targetProgress; }
    float Fill() const { return _bar ? _bar->fillAmount() : 0.0f; }

private:
    void Paint(float fill);

    Engine::Ref<Engine::UiImage> _bar;
    ColorGradient _gradient;
    float _targetProgress = 0.0f;
};

} // namespace UI
