#pragma once
#include "core/input/IInputSystem.h"
#include "core/input/ITouchSource.h"

#include <memory>

namespace Core::UserInput {

class InputSystemFactory {
public:
    // Always the touch system; the mouse system is kept beside it but never chosen.
    static std::unique_ptr<IInputSystem> Create(const ITouchSource& touches);
};

} // namespace Core::UserInput
