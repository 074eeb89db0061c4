/*
 * Draws paint colours either independently or from a bag that is refilled from the full list once
 * it is empty. Without authored colours both ways log an error and answer white.
 */
#include "core/catalogues/PredefinedCarPaintColors.h"

#include "core/ravkit/utils/ListExtensions.h"
#include "engine/assets/JsonResource.h"
#include "engine/core/Log.h"

namespace Core::Catalogues {

using Ravkit::Modules::Utils::ListExtensions;

PredefinedCarPaintColors PredefinedCarPaintColors::Load()
{
    return PredefinedCarPaintColors(Engine::LoadJsonResource<Settings>(ResourceName));
}

Engine::Color PredefinedCarPaintColors::Random() const
{
    if (_colors.empty()) {
        Engine::Log::Error("PredefinedCarPaintColors: no colours authored");
        return Engine::Color::white();
    }
    return ListExtensions::RandomItem(_colors);
}

Engine::Color PredefinedCarPaintColors::RandomFromQueue()
{
    // With three colours the fourth draw refills the bag, so the last colour of one round may come
    // first in the next.
    if (_pool.empty())
        _pool = _colors;
    // Still empty after the refill means that there are no colours at all.
    if (_pool.empty()) {
        Engine::Log::Error("PredefinedCarPaintColors: no colours authored");
        return Engine::Color::white();
    }
    const int index = ListExtensions::RandomIndex(_pool);
    // Copied out before the erase, which would invalidate a reference to the element.
    const Engine::Color color = _pool[static_cast<std::size_t>(index)];
    _pool.erase(_pool.begin() + index);
    return color;
}

} // namespace Core::Catalogues
