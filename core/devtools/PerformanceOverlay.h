#pragma once
// Developer tool: frames per second and frame time in a corner, over every game canvas,
// measured over half-second windows. Hidden until shown.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <string>

namespace Engine {
class GameObject;
class Label;
class Transform;
} // namespace Engine

namespace Core::DevTools {

class PerformanceOverlay : public Engine::Component {
public:
    static constexpr int SortingOrder = 6000;
    static constexpr float Window = 0.5f; // seconds per measurement

    static PerformanceOverlay* Build(Engine::Transform* parent);

    bool IsShown() const;
    void SetShown(bool shown);
    void Toggle() { SetShown(!IsShown()); }
    std::string text() const;

    // "60 FPS  16.7 ms" for that many frames over that many seconds.
    static std::string Text(int frames, float seconds);

    void Update() override;

private:
    Engine::Ref<Engine::GameObject> _box;
    Engine::Ref<Engine::Label> _label;
    int _frames = 0;
    float _elapsed = 0.0f;
};

} // namespace Core::DevTools
