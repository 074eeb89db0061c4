#include "core/ravkit/utils/UIUtils.h"

#include "engine/ui/EventSystem.h"

namespace Ravkit::Modules::Utils {

bool UIUtils::IsPointerOverUI()
{
    // Pointer ids are finger ids, and -1 asks about every pointer: the mouse and each touch.
    const auto* eventSystem = Engine::EventSystem::Current();
    return eventSystem && eventSystem->IsPointerOverGameObject(-1);
}

} // namespace Ravkit::Modules::Utils
