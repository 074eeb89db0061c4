/*
 * Puts a count back to its unfilled state, Failed included, and prints the four channel counts
 * without the total or the flag.
 */
#include "car/coverage/TexturePixelsCalculatorResult.h"

#include "engine/core/Format.h"

namespace Cars::Coverage {

void TexturePixelsCalculatorResult::Reset()
{
    CountR = CountG = CountB = CountA = 0;
    TotalPixelsCount = 0;
    Failed = false;
}

std::string TexturePixelsCalculatorResult::ToString() const
{
    return Engine::Format("TexturePixelsCalculatorResult_Count({0}, {1}, {2}, {3})", CountR, CountG, CountB, CountA);
}

} // namespace Cars::Coverage
