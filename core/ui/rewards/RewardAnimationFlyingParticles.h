#pragma once
// Coins flying into a counter: up to 16 icons fly one after another from a start rectangle to
// an end rectangle, decelerating, and shrink away as they arrive.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector3.h"
#include "engine/routines/Routine.h"

#include <array>
#include <functional>

namespace UI {

class RewardAnimationFlyingParticles : public Engine::Component {
public:
    static constexpr int PoolSize = 16;
    static constexpr float FlightDuration = 0.28f;
    static constexpr float FlightInterval = 0.07f;

    // Called for each new icon object so the template can give it its image.
    void SetIconDecorator(std::function<void(Engine::GameObject&)> decorate) { _decorateIcon = std::move(decorate); }
    // Sorting order of the canvas the icons are drawn on (applied through the setter given).
    void SetSortingOrderSink(std::function<void(int)> sink) { _applySortingOrder = std::move(sink); }

    void Play(int count, const Engine::Transform& start, const Engine::Transform& end, int sortingOrder);
    void ForceStop();
    bool IsAnimating() const;
    int SortingOrder() const { return _sortingOrder; }
    Engine::GameObject* Icon(int index) const { return _pool[index]; }

    void Awake() override;

private:
    Engine::Routine Co_Fly(int index, float delay, Engine::Vector3 start, Engine::Vector3 end);

    std::function<void(Engine::GameObject&)> _decorateIcon;
    std::function<void(int)> _applySortingOrder;
    std::array<Engine::GameObject*, PoolSize> _pool{};
    int _sortingOrder = 0;
};

} // namespace UI
