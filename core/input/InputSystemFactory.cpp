/*
 * Builds the touch gesture system, which keeps a reference to the touches; they must outlive it.
 */
#include "core/input/InputSystemFactory.h"

#include "core/input/MobileInputSystem.h"

namespace Core::UserInput {

std::unique_ptr<IInputSystem> InputSystemFactory::Create(const ITouchSource& touches)
{
    return std::make_unique<MobileInputSystem>(touches);
}

} // namespace Core::UserInput
