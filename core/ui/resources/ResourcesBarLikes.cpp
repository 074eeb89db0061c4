/*
 * Shows the popularity points as a label that bounces on each change signal. Enabling reads the
 * current points and subscribes, and later values come from the signal. Both services are
 * optional; without the signal bus the label keeps the number read on enabling.
 */
#include "core/ui/resources/ResourcesBarLikes.h"

#include "career/popularity/PopularitySystem.h"
#include "core/signals/GameSignals.h"
#include "core/ui/resources/CounterBounce.h"
#include "engine/di/DiContainer.h"
#include "engine/signals/SignalBus.h"

#include <string>

namespace UI {

using Core::Signals::PopularityPointsChanged;

void ResourcesBarLikes::Inject(Engine::DiContainer& container)
{
    _popularitySystem = container.TryResolve<Career::PopularitySystem>();
    _signalBus = container.TryResolve<Engine::SignalBus>();
}

// Reading the points here catches up on changes that happened while the component was disabled.
void ResourcesBarLikes::OnEnable()
{
    if (_text && _popularitySystem)
        _text->SetText(std::to_string(_popularitySystem->PopularityPoints()));
    if (_signalBus)
        _signalBus->Subscribe<PopularityPointsChanged>(this, &ResourcesBarLikes::OnPopularityPointsChanged);
}

void ResourcesBarLikes::OnDisable()
{
    if (_signalBus)
        _signalBus->Unsubscribe<PopularityPointsChanged>(this, &ResourcesBarLikes::OnPopularityPointsChanged);
}

void ResourcesBarLikes::OnPopularityPointsChanged(const PopularityPointsChanged& signal)
{
    if (!_text)
        return;
    // The old bounce is cut first, so quick successive changes each punch from scale 1 and do not
    // build on each other.
    CounterBounce::Reset(*_text->transform());
    _text->SetText(std::to_string(signal.NewValue));
    CounterBounce::Play(*_text->transform());
}

} // namespace UI
