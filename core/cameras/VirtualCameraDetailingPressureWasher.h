#pragma once
// A class of its own so that the washing stages' rig is found by class.
#include "core/cameras/VirtualCameraDetailing.h"

namespace Cameras {

class VirtualCameraDetailingPressureWasher : public VirtualCameraDetailing {};

} // namespace Cameras
