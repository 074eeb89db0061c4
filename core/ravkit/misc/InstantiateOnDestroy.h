#pragma once
// Leaves a copy of a template where its object was when that object is destroyed (debris,
// a puff of smoke).
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/di/Template.h"

namespace Ravkit::Modules::Misc {

class InstantiateOnDestroy : public Engine::Component {
public:
    void SetTemplate(Engine::Template source) { _template = std::move(source); }
    void SetOffset(Engine::Vector3 offset) { _offset = offset; }

    void OnDestroy() override;

private:
    Engine::Template _template;
    Engine::Vector3 _offset = Engine::Vector3::zero();
};

} // namespace Ravkit::Modules::Misc
