#pragma once
// The bounce of a resources-bar counter when its value changes: a small punch of the label's
// scale, then a settle back to 1.
namespace Engine {
class Transform;
} // namespace Engine

namespace UI::CounterBounce {

constexpr float PunchAmount = 0.05f;
constexpr float PunchSeconds = 0.2f;
constexpr float SettleSeconds = 0.1f;

// Cuts a running bounce short: no tween left, scale 1.
void Reset(Engine::Transform& label);
void Play(Engine::Transform& label);

} // namespace UI::CounterBounce
