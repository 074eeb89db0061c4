#pragma once
// The fixed view of a garage car slot.
#include "core/cameras/VirtualCameraStatic.h"

namespace Cameras {

class VirtualCameraCarViewStatic : public VirtualCameraStatic {};

} // namespace Cameras
