#pragma once
// Shows an object only while a 2D collider with a tag is inside this object's 2D trigger.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/ITriggerListener2D.h"

#include <string>

namespace Ravkit::Modules::Misc {

class ActiveOnlyInTriggerWithTag : public Engine::Component, public Engine::ITriggerListener2D {
public:
    void SetTag(std::string tag) { _tag = std::move(tag); }
    void SetObjectToManipulate(Engine::Transform* target) { _objectToManipulate = target; }

    void OnEnable() override;
    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    void OnTriggerExit2D(Engine::Collider2D& other) override;

private:
    void SetTargetActive(bool active);

    std::string _tag;
    Engine::Ref<Engine::Transform> _objectToManipulate;
};

} // namespace Ravkit::Modules::Misc
