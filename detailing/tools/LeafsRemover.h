#pragma once
// The washer's add-on that blows the loose leaves off the car wherever its stream hits.
#include "detailing/tools/AGenericPaintMaskToolSubsystem.h"

namespace Detailing::Tools {

class LeafsRemover : public AGenericPaintMaskToolSubsystem {
public:
    void OnInputHit(const Engine::RaycastHit& hit) override;
};

} // namespace Detailing::Tools
