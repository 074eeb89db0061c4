#pragma once
// Tweens of UI values, each targeting the component it animates (so Tweens::Kill(component)
// stops it and a destroyed component ends it silently).
#include "engine/tween/Tweens.h"

namespace Engine {

class CanvasGroup;
class Graphic;
class UiImage;
class RectTransform;

class UiTweens {
public:
    static ValueTween<Vector2>& AnchorPos(RectTransform* rect, Vector2 end, float duration);
    static ValueTween<float>& Fade(CanvasGroup* group, float end, float duration);
    static ValueTween<float>& Fade(Graphic* graphic, float end, float duration);
    static ValueTween<Color>& ColorTo(Graphic* graphic, Color end, float duration);
    static ValueTween<float>& FillAmount(UiImage* image, float end, float duration);
};

} // namespace Engine
