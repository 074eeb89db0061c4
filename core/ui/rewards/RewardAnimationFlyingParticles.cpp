/*
 * Flies a staggered row of pooled icons from one point to another, easing out and shrinking at the
 * end. Play clears earlier flights, then starts one routine per icon, each with its own pool index
 * and a growing delay. An icon's active flag marks its flight as pending or running, and
 * IsAnimating reads just that.
 */
#include "core/ui/rewards/RewardAnimationFlyingParticles.h"

#include "core/ravkit/utils/Easing.h"
#include "core/ravkit/utils/MathFunctions.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <string>

namespace UI {

void RewardAnimationFlyingParticles::Awake()
{
    for (int i = 0; i < PoolSize; ++i) {
        auto* icon = Engine::GameObject::Create("Coin " + std::to_string(i), transform(), false);
        if (_decorateIcon)
            _decorateIcon(*icon);
        _pool[i] = icon;
    }
}

void RewardAnimationFlyingParticles::Play(int count, const Engine::Transform& start, const Engine::Transform& end,
                                          int sortingOrder)
{
    _sortingOrder = sortingOrder;
    if (_applySortingOrder)
        _applySortingOrder(sortingOrder);
    // Old flights must end first, because the new ones reuse the same icons from index 0.
    ForceStop();
    // Positions are taken now: later movement of the rectangles does not bend the flights.
    const Engine::Vector3 from = start.position();
    const Engine::Vector3 to = end.position();
    // A count above the pool size is cut to it; zero or a negative count starts nothing.
    const int flights = std::min(count, PoolSize);
    for (int i = 0; i < flights; ++i)
        StartRoutine(Co_Fly(i, static_cast<float>(i) * FlightInterval, from, to));
}

// A stopped routine no longer reaches its own hiding step, so the icons are hidden here.
void RewardAnimationFlyingParticles::ForceStop()
{
    StopAllRoutines();
    for (auto* icon : _pool)
        if (icon)
            icon->SetActive(false);
}

bool RewardAnimationFlyingParticles::IsAnimating() const
{
    return std::any_of(_pool.begin(), _pool.end(), [](auto* icon) { return icon && icon->activeSelf(); });
}

Engine::Routine RewardAnimationFlyingParticles::Co_Fly(int index, float delay, Engine::Vector3 start, Engine::Vector3 end)
{
    Engine::GameObject* icon = _pool[index];
    // The icon is active but at zero scale during its delay: unseen, yet already counted by
    // IsAnimating.
    icon->transform()->SetLocalScale(Engine::Vector3::zero());
    icon->SetActive(true);
    co_await Engine::WaitForSeconds(delay);
    icon->transform()->SetLocalScale(Engine::Vector3::one());
    float timer = 0.0f;
    while (true) {
        const float e = Ravkit::Modules::Utils::Easing::OutQuad(timer / FlightDuration);
        icon->transform()->SetPosition(start + (end - start) * Engine::Mathf::Clamp01(e));
        // The shrink follows eased progress, not time: up to 0.8 the icon keeps full size, at 0.9
        // the map gives 0.5 and so scale 0.5, and at 1 it is gone.
        const float shrink = e >= 0.8f ? Ravkit::Modules::Utils::MathFunctions::Map(e, 0.8f, 1.0f, 0.0f, 1.0f) : 0.0f;
        const float scale = 1.0f - Engine::Mathf::Clamp01(shrink);
        icon->transform()->SetLocalScale(Engine::Vector3(scale, scale, scale));
        co_await Engine::NextFrame();
        timer += Engine::Time::deltaTime();
        // Checked before the next position is computed, so the easing is not fed a time beyond the
        // flight's end.
        if (timer > FlightDuration) {
            icon->SetActive(false);
            co_return;
        }
    }
}

} // namespace UI
