/*
 * Queues for the shared working flag, asks the renderer for the pixels and waits until the
 * callback has counted them. The callback writes only to a shared PendingCount; the routine then
 * copies the counts into the caller's result, which must outlive it. A missing renderer or
 * texture, a read-back error and an empty read-back all end as Failed.
 */
#include "car/coverage/GpuReadbackTextureAsyncPixelsCalculator.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/paint/TexelCounter.h"
#include "engine/render/RenderSystem.h"

#include <span>

namespace Cars::Coverage {
namespace {

// Owned jointly by the routine and the read-back callback, so a callback that comes after the
// routine was stopped still writes to live memory.
struct PendingCount {
    bool done = false;
    bool failed = false;
    Engine::ChannelCounts counts;
};

// Clears the counter's flag however the routine ends.
class WorkingScope {
public:
    explicit WorkingScope(std::shared_ptr<bool> working) : _working(std::move(working)) { *_working = true; }
    ~WorkingScope() { *_working = false; }
    // Not copyable: the destructor of a copy would clear the flag while the read-back is still
    // running.
    WorkingScope(const WorkingScope&) = delete;
    WorkingScope& operator=(const WorkingScope&) = delete;

private:
    std::shared_ptr<bool> _working;
};

// Null without a current world or a render system; the caller turns that into a failed count.
Engine::IRenderer* CurrentRenderer()
{
    Engine::World* world = Engine::World::Current();
    auto* render = world != nullptr ? world->GetSystem<Engine::RenderSystem>() : nullptr;
    return render != nullptr ? &render->renderer() : nullptr;
}

} // namespace

Engine::Routine GpuReadbackTextureAsyncPixelsCalculator::Co_Calculate(const CalculatePixelsRequest& calculatePixelsRequest,
                                                                      TexturePixelsCalculatorResult& result)
{
    const CalculatePixelsRequest request = calculatePixelsRequest; // before the first wait
    std::shared_ptr<bool> working = _working;
    // The condition captures the shared flag and not the calculator, so checking it needs no live
    // calculator.
    Engine::WaitWhile otherReadback([working] { return *working; });
    co_await otherReadback;
    // No wait may come between the end of the queueing and this line, or another routine could see
    // the flag still clear and start its own read-back.
    WorkingScope scope(working);

    result.Reset();
    const std::shared_ptr<const Engine::Texture> texture = request.RenderTexture;
    result.TotalPixelsCount = texture != nullptr ? texture->width() * texture->height() : 0;

    auto pending = std::make_shared<PendingCount>();
    Engine::IRenderer* renderer = CurrentRenderer();
    if (renderer == nullptr || texture == nullptr || result.TotalPixelsCount <= 0) {
        pending->failed = true;
        // Set here because no callback will come, and the wait below would otherwise never end.
        pending->done = true;
    } else {
        const auto threshold = static_cast<std::uint8_t>(request.Threshold);
        renderer->RequestAsyncReadback(texture, [pending, threshold](const Engine::AsyncReadback& readback) {
            if (readback.hasError()) {
                Engine::Log::Error("GPUReadback error");
                pending->failed = true;
            } else {
                const auto pixels = readback.GetData();
                const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(pixels.data()),
                                                          pixels.size() * sizeof(Engine::Color32));
                pending->counts = Engine::TexelCounter::CountChannels(bytes, threshold, 1);
                // Without samples the zero counts mean nothing, so they are reported as a failure
                // and not as an unpainted mask.
                pending->failed = pending->counts.Samples == 0;
            }
            // Raised last, on success and on error alike, since the routine reads the other fields
            // as soon as it is true.
            pending->done = true;
        });
    }
    Engine::WaitUntil readBack([pending] { return pending->done; });
    co_await readBack;

    if (pending->failed) {
        result.Failed = true;
        co_return;
    }
    result.CountR = static_cast<int>(pending->counts.R);
    result.CountG = static_cast<int>(pending->counts.G);
    result.CountB = static_cast<int>(pending->counts.B);
    result.CountA = static_cast<int>(pending->counts.A);
}

} // namespace Cars::Coverage
