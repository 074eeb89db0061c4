#pragma once
// Five times a second, asks the 2D physics whether a collider with a tag lies within a radius of
// this object, and reports the answer. Each component type shares one 24-slot result buffer, so
// more colliders than that in the circle are not seen.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"

#include <array>
#include <span>
#include <string>

namespace Ravkit::Modules::Misc {

template <typename Derived>
class ATagInRadiusTester : public Engine::Component {
public:
    static constexpr float TestInterval = 0.2f;
    static inline std::array<Engine::Collider2D*, 24> CollidersBuffer{};

    void SetTag(std::string tag) { _tag = std::move(tag); }
    void SetTestRadius(float radius) { _testRadius = radius; }

    void Update() override
    {
        _nextTestTime -= Engine::Time::deltaTime();
        if (_nextTestTime > 0.0f)
            return;
        const Engine::Vector3 position = transform()->position();
        const int found = Engine::Physics2D::OverlapCircle({position.x, position.y}, _testRadius, std::span(CollidersBuffer));
        bool tagFound = false;
        for (int i = 0; i < found && !tagFound; ++i)
            tagFound = CollidersBuffer[static_cast<size_t>(i)]->gameObject()->CompareTag(_tag);
        OnTestResult(tagFound);
        _nextTestTime = TestInterval;
    }

protected:
    virtual void OnTestResult(bool tagFound) = 0;

private:
    std::string _tag;
    float _testRadius = 1.0f;
    float _nextTestTime = 0.0f;
};

} // namespace Ravkit::Modules::Misc
