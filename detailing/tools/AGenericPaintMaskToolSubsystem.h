#pragma once
// An add-on of the paint-mask tool, on its object or a child, that hooks into its input.
#include "engine/core/Component.h"
#include "engine/physics/RaycastHit.h"

namespace Detailing::Tools {

class GenericPaintMasksDetailingTool;

class AGenericPaintMaskToolSubsystem : public Engine::Component {
public:
    GenericPaintMasksDetailingTool* Tool = nullptr;

    // A frame with input.
    virtual void OnInput() {}
    // The tool's main cast hit something.
    virtual void OnInputHit(const Engine::RaycastHit& /*hit*/) {}
};

} // namespace Detailing::Tools
