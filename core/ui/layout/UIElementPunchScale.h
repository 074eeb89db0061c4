#pragma once
// A press bounce: the element shrinks and springs back over 0.2 s.
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace UI {

class UIElementPunchScale : public Engine::Component {
public:
    static constexpr float Duration = 0.2f;
    void SetScale(float scale) { _scale = scale; }

    void Play();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float _scale = 0.9f;
    Engine::Vector3 _initialScale = Engine::Vector3::one();
};

} // namespace UI
