#include "core/ravkit/misc/InstantiateOnDestroy.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace Ravkit::Modules::Misc {

void InstantiateOnDestroy::OnDestroy()
{
    if (!_template.build) {
        Engine::Log::Error("InstantiateOnDestroy has no template", name());
        return;
    }
    Engine::GameObject* copy = _template.build(nullptr);
    if (!copy)
        return;
    // The copy keeps the template's own rotation; only its position follows this object.
    copy->transform()->SetPosition(transform()->position() + _offset);
    copy->SetActive(_template.activeSelf);
}

} // namespace Ravkit::Modules::Misc
