#pragma once
// A class of its own so that the foam stage's rig is found by class.
#include "core/cameras/VirtualCameraDetailing.h"

namespace Cameras {

class VirtualCameraDetailingFoam : public VirtualCameraDetailing {};

} // namespace Cameras
