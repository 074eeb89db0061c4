/*
 * Builds tweens that read and write one property of a UI component. The public functions differ
 * only in the getter and setter lambdas they pass to Make, which wraps them in a liveness check,
 * registers the component as the tween's target and returns the tween by reference so the caller
 * can configure it further.
 */
#include "engine/ui/UiTweens.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

template <typename T, typename Target, typename Get, typename Set>
ValueTween<T>& Make(Target* target, Get get, Set set, T end, float duration)
{
    // The lambdas hold a Ref, not the raw pointer: once the component is gone the getter yields
    // T{} and the setter does nothing.
    Ref<Target> ref = target;
    auto& tween = Tweens::To<T>(
        [ref, get]() -> T { return ref ? get(*ref.get()) : T{}; },
        [ref, set](const T& value) {
            if (ref)
                set(*ref.get(), value);
        },
        end, duration);
    tween.SetTarget(target);
    return tween;
}

} // namespace

ValueTween<Vector2>& UiTweens::AnchorPos(RectTransform* rect, Vector2 end, float duration)
{
    return Make<Vector2>(
        rect, [](RectTransform& r) { return r.anchoredPosition(); },
        [](RectTransform& r, const Vector2& v) { r.SetAnchoredPosition(v); }, end, duration);
}

ValueTween<float>& UiTweens::Fade(CanvasGroup* group, float end, float duration)
{
    return Make<float>(
        group, [](CanvasGroup& g) { return g.alpha(); }, [](CanvasGroup& g, const float& a) { g.SetAlpha(a); }, end,
        duration);
}

ValueTween<float>& UiTweens::Fade(Graphic* graphic, float end, float duration)
{
    // Drives alpha alone, while ColorTo sets the whole colour, so both running on one graphic
    // compete for its alpha.
    return Make<float>(
        graphic, [](Graphic& g) { return g.color().a; }, [](Graphic& g, const float& a) { g.SetAlpha(a); }, end,
        duration);
}

ValueTween<Color>& UiTweens::ColorTo(Graphic* graphic, Color end, float duration)
{
    return Make<Color>(
        graphic, [](Graphic& g) { return g.color(); }, [](Graphic& g, const Color& c) { g.SetColor(c); }, end,
        duration);
}

ValueTween<float>& UiTweens::FillAmount(UiImage* image, float end, float duration)
{
    return Make<float>(
        image, [](UiImage& i) { return i.fillAmount(); }, [](UiImage& i, const float& f) { i.SetFillAmount(f); }, end,
        duration);
}

} // namespace Engine
