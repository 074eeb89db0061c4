#pragma once
// A persistent object to run SDK routines on; it has no behaviour of its own.
#include "engine/core/Component.h"

namespace kestro::Utils {

class KestroRoutineRunner : public Engine::Component {};

} // namespace kestro::Utils
