/*
 * Saves a transform's parent and local placement in a plain struct and writes them back on
 * request.
 */
#include "core/utils/TransformCopyUtils.h"

namespace Utils {

TransformInfo TransformCopyUtils::GetTransformInfo(const Engine::Transform& transform)
{
    TransformInfo info;
    // The values saved with the parent are local to it, so if the parent moves in between, the
    // restored object ends up at the same place relative to it.
    info.Parent = transform.parent();
    info.LocalPosition = transform.localPosition();
    info.LocalScale = transform.localScale();
    info.LocalRotation = transform.localRotation();
    return info;
}

void TransformCopyUtils::RestoreTransform(Engine::Transform& transform, const TransformInfo& info)
{
    transform.SetParent(info.Parent.get(), false);
    transform.SetLocalPosition(info.LocalPosition);
    transform.SetLocalScale(info.LocalScale);
    transform.SetLocalRotation(info.LocalRotation);
}

} // namespace Utils
