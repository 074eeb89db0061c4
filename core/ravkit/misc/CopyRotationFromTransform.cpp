/*
 * Copies in LateUpdate to include turns made during Update; without a target nothing changes.
 */
#include "core/ravkit/misc/CopyRotationFromTransform.h"

namespace Ravkit::Modules::Misc {

void CopyRotationFromTransform::LateUpdate()
{
    if (_target)
        transform()->SetRotation(_target->rotation());
}

} // namespace Ravkit::Modules::Misc
