/*
 * Passes the hit point it is given to the leaves of the tool's target car, and ignores the hit
 * when tool, car or leaves are absent.
 */
#include "detailing/tools/LeafsRemover.h"

#include "car/Car.h"
#include "car/elements/CarLeafs.h"
#include "detailing/tools/GenericPaintMasksDetailingTool.h"

namespace Detailing::Tools {

void LeafsRemover::OnInputHit(const Engine::RaycastHit& hit)
{
    if (!Tool)
        return;
    if (Cars::Car* car = Tool->TargetCar(); car && car->CarLeafs)
        car->CarLeafs->HandleHit(hit.point);
}

} // namespace Detailing::Tools
