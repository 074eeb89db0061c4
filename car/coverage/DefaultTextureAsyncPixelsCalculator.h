#pragma once
// Counts a CPU copy of the texture a slice per frame: texel 0 in the frame after the copy, then
// 512 texels a frame. Counts may run side by side, each on its own copy.
#include "car/coverage/ITextureAsyncPixelsCalculator.h"

namespace Cars::Coverage {

class DefaultTextureAsyncPixelsCalculator final : public ITextureAsyncPixelsCalculator {
public:
    static constexpr int TexelsPerFrame = 512;

    Engine::Routine Co_Calculate(const CalculatePixelsRequest& calculatePixelsRequest,
                                 TexturePixelsCalculatorResult& result) override;
};

} // namespace Cars::Coverage
