/*
 * Turns a screen size into one canvas scale by blending the width and height ratios in log space.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/core/Mathf.h"

#include <cmath>

namespace Engine {

void CanvasScaler::SetMatchWidthOrHeight(float value)
{
    _match = Mathf::Clamp01(value);
}

float CanvasScaler::ScaleFactorFor(float screenWidth, float screenHeight) const
{
    if (_referenceResolution.x <= 0.0f || _referenceResolution.y <= 0.0f || screenWidth <= 0.0f || screenHeight <= 0.0f)
        return 1.0f;
    const float logWidth = std::log2(screenWidth / _referenceResolution.x);
    const float logHeight = std::log2(screenHeight / _referenceResolution.y);
    // A 2160 x 1920 screen at match 0.5 gives logs 1 and 0, so 2^0.5, about 1.41.
    return std::exp2(Mathf::Lerp(logWidth, logHeight, _match));
}

} // namespace Engine
