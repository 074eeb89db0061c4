#pragma once
// Counts a texture through the renderer's asynchronous read-back: one read-back of this counter
// in flight at a time; every texel is counted in the frame the read-back completes.
#include "car/coverage/ITextureAsyncPixelsCalculator.h"

#include <memory>

namespace Cars::Coverage {

class GpuReadbackTextureAsyncPixelsCalculator final : public ITextureAsyncPixelsCalculator {
public:
    Engine::Routine Co_Calculate(const CalculatePixelsRequest& calculatePixelsRequest,
                                 TexturePixelsCalculatorResult& result) override;

    // A read-back of this counter is in flight.
    bool working() const { return *_working; }

private:
    // Shared with the running routines, so a routine stopped mid-count still frees the counter.
    std::shared_ptr<bool> _working = std::make_shared<bool>(false);
};

} // namespace Cars::Coverage
