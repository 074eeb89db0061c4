/*
 * Formats the four shares as text, in R, G, B, A order.
 */
#include "car/coverage/Ratios.h"

#include "engine/core/Format.h"

namespace Cars::Coverage {

std::string Ratios::ToString() const
{
    return Engine::Format("({0}, {1}, {2}, {3})", RatioR, RatioG, RatioB, RatioA);
}

} // namespace Cars::Coverage
