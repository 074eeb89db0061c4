/*
 * Logs the dialogue and runs its callback before Show returns, so callers must expect completion
 * inside the call.
 */
#include "career/storyquests/DialogueManager.h"

#include "engine/core/Log.h"

namespace Career {

void DialogueManager::Show(const std::string& message, const std::string& characterId, std::function<void()> onCompleted)
{
    Engine::Log::Info("Dialogue of " + characterId + ": " + message);
    if (onCompleted) onCompleted();
}

} // namespace Career
