#pragma once
// Counts a texture's set texels across frames; both coverage calculators share one.
#include "car/coverage/CalculatePixelsRequest.h"
#include "car/coverage/TexturePixelsCalculatorResult.h"
#include "engine/routines/Routine.h"

namespace Cars::Coverage {

class ITextureAsyncPixelsCalculator {
public:
    virtual ~ITextureAsyncPixelsCalculator() = default;
    // When the routine ends, result holds the counts (or is marked Failed). The caller owns
    // result and runs the routine to its end; the request is read in the first step.
    virtual Engine::Routine Co_Calculate(const CalculatePixelsRequest& calculatePixelsRequest,
                                         TexturePixelsCalculatorResult& result) = 0;
};

} // namespace Cars::Coverage
