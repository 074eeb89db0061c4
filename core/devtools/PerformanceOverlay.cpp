/*
 * Counts frames and real time while the box is shown and writes an average each time a window
 * fills. Build leaves the box hidden, SetShown switches it and clears the counters, and Update
 * does nothing while it is hidden.
 */
#include "core/devtools/PerformanceOverlay.h"

#include "engine/core/Color.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiBuild.h"

#include <cstdio>

namespace Core::DevTools {

PerformanceOverlay* PerformanceOverlay::Build(Engine::Transform* parent)
{
    Engine::GameObject* root = Engine::UiBuild::CanvasRoot("PerformanceOverlay", parent, SortingOrder, true);
    auto* overlay = root->AddComponent<PerformanceOverlay>();
    Engine::GameObject* box = Engine::UiBuild::Placed("Box", root->transform(), {0.0f, 1.0f}, {420, 80}, {220, -160});
    box->AddComponent<Engine::UiImage>()->SetColor(Engine::Color(0.0f, 0.0f, 0.0f, 0.6f));
    overlay->_label = Engine::UiBuild::Text("Label", box->transform(), "-- FPS", 40);
    overlay->_label->SetColor(Engine::Color(0.4f, 1.0f, 0.5f, 1.0f));
    overlay->_label->SetRaycastTarget(false);
    Engine::UiBuild::Rect(overlay->_label->gameObject())->Stretch();
    box->SetActive(false);
    overlay->_box = box;
    return overlay;
}

bool PerformanceOverlay::IsShown() const { return _box && _box->activeSelf(); }

void PerformanceOverlay::SetShown(bool shown)
{
    if (!_box) return;
    _box->SetActive(shown);
    // Starts a fresh window, so frames from before a hide do not mix with those after it.
    _frames = 0;
    _elapsed = 0.0f;
}

std::string PerformanceOverlay::text() const { return _label ? _label->text() : std::string(); }

std::string PerformanceOverlay::Text(int frames, float seconds)
{
    // Guards both divisions below.
    if (frames <= 0 || seconds <= 0.0f) return "-- FPS";
    char text[48];
    // An average over the window: 60 frames in 0.5 s read as 120 FPS and 8.3 ms.
    std::snprintf(text, sizeof text, "%.0f FPS  %.1f ms", frames / seconds, seconds * 1000.0f / frames);
    return text;
}

void PerformanceOverlay::Update()
{
    if (!IsShown()) return;
    ++_frames;
    // Unscaled, so slow motion or a paused game does not distort the rate.
    _elapsed += Engine::Time::unscaledDeltaTime();
    // A window ends on the first frame that reaches 0.5 s and may overshoot; dividing by the
    // measured time keeps the rate right.
    if (_elapsed < Window) return;
    _label->SetText(Text(_frames, _elapsed));
    _frames = 0;
    _elapsed = 0.0f;
}

} // namespace Core::DevTools
