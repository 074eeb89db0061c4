/*
 * Formats the three progress numbers into one line of text by position and changes none of them.
 */
#include "car/elements/CarExteriorRatioInfo.h"

#include "engine/core/Format.h"

namespace Cars::CarElements {

std::string CarExteriorRatioInfo::ToString() const
{
    return Engine::Format("(Ratio: {0}, TotalContributors: {1}, ActiveContributors: {2})", Ratio, TotalContributors,
                          ActiveContributors);
}

} // namespace Cars::CarElements
