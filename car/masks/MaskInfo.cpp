/*
 * Formats the mask's reachable share and its last measured channel shares into one readable line.
 */
#include "car/masks/MaskInfo.h"

#include "engine/core/Format.h"

namespace Cars::Masks {

std::string MaskInfo::ToString() const
{
    return Engine::Format("MaskInfo(MaxRatio: {0}, RatioR: {1}, RatioG: {2}, RatioB: {3}, RatioA: {4})", MaxRatio, RatioR,
                          RatioG, RatioB, RatioA);
}

} // namespace Cars::Masks
