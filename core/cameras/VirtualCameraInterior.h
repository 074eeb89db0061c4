#pragma once
// The interior stages' rig (trash, disassembly, assembly), found by its class.
#include "core/cameras/VirtualCameraMultipleCameras.h"

namespace Cameras {

class VirtualCameraInterior : public VirtualCameraMultipleCameras {};

} // namespace Cameras
