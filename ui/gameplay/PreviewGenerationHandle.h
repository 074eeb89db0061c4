#pragma once
// One preview request as its requester sees it: poll Completed, then read Result. Completed
// without a Result means it was released before it arrived, or that it failed (Failed).
#include "engine/render/Texture2D.h"
#include "ui/gameplay/PreviewOrder.h"

#include <memory>

namespace Core::Routines {
class ManagedRoutine;
} // namespace Core::Routines

namespace UI {

struct PreviewGenerationHandle {
    PreviewOrder Order;
    bool Completed = false;
    bool Failed = false;
    std::shared_ptr<Engine::Texture2D> Result;
    std::shared_ptr<Core::Routines::ManagedRoutine> Routine;
};

} // namespace UI
