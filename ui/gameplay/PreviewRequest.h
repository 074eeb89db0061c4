#pragma once
// Waits for a preview request on the generator's own object and hands its picture over; a
// request released before its picture came calls back nothing.
#include "engine/render/Texture2D.h"

#include <functional>
#include <memory>

namespace UI {

class PreviewGenerator;
struct PreviewGenerationHandle;

namespace PreviewRequest {

void Deliver(PreviewGenerator& generator, std::shared_ptr<PreviewGenerationHandle> handle,
             std::function<void(const std::shared_ptr<Engine::Texture2D>&)> callback);

} // namespace PreviewRequest
} // namespace UI
