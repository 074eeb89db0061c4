#pragma once
// Shows a story character's dialogue. Until the dialogue popups exist, a dialogue is written
// to the log and counts as closed at once, so a story quest plays through without them.
#include <functional>
#include <string>

namespace Career {

class DialogueManager {
public:
    virtual ~DialogueManager() = default;

    // Runs onCompleted once the player has closed the dialogue (may be empty).
    virtual void Show(const std::string& message, const std::string& characterId, std::function<void()> onCompleted);
};

} // namespace Career
