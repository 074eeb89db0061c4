#include "core/ravkit/utils/TransformUtils.h"

namespace Ravkit::Modules::Utils {

void TransformUtils::DestroyChildren(Engine::Transform& transform)
{
    for (int i = 0; i < transform.childCount(); ++i)
        Engine::Destroy(transform.GetChild(i)->gameObject());
}

} // namespace Ravkit::Modules::Utils
