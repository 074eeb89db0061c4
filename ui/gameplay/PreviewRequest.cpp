/*
 * Runs a routine on the generator that polls the handle and then passes its texture to the
 * callback.
 */
#include "ui/gameplay/PreviewRequest.h"

#include "engine/routines/Routine.h"
#include "ui/gameplay/PreviewGenerator.h"

namespace UI::PreviewRequest {
namespace {

Engine::Routine Co_Deliver(std::shared_ptr<PreviewGenerationHandle> handle, std::function<void(const std::shared_ptr<Engine::Texture2D>&)> callback)
{
    Engine::WaitUntil arrived([handle] { return handle->Completed; });
    co_await arrived;
    // A failed request has no Result either, so the caller hears nothing in that case as well.
    if (handle->Result && callback) callback(handle->Result);
}

} // namespace

void Deliver(PreviewGenerator& generator, std::shared_ptr<PreviewGenerationHandle> handle,
             std::function<void(const std::shared_ptr<Engine::Texture2D>&)> callback)
{
    generator.StartRoutine(Co_Deliver(std::move(handle), std::move(callback)));
}

} // namespace UI::PreviewRequest
