#pragma once
// Scales an element so that it fits its parent rectangle, within optional bounds.
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace Engine {
class RectTransform;
} // namespace Engine

namespace UI {

class ScaleToFitInParent : public Engine::Component {
public:
    enum class EAxis { Both = 0, Horizontal = 1, Vertical = 2 };

    struct Settings {
        EAxis Axis = EAxis::Both;
        bool EnableMaxScale = false;
        float MaxScale = 1.0f;
        bool EnableMinScale = false;
        float MinScale = 0.5f;
        bool AdjustAnchoredPosition = false;
    };

    int ExecutionOrder() const override { return 10; }
    void SetSettings(const Settings& settings) { _settings = settings; }

    // The scale that fits an element of that size into a parent of that size.
    static float FitScale(const Settings& settings, Engine::Vector2 parentSize, Engine::Vector2 size);

    void Awake() override;
    void OnEnable() override;

private:
    Settings _settings;
    Engine::RectTransform* _rectTransform = nullptr;
    Engine::Vector2 _initialAnchoredPosition;
};

} // namespace UI
