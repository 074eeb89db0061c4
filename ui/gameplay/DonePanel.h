#pragma once
// Asks whether the repaired scratch is done: yes, go on painting, or start it again.
#include "core/ui/APanel.h"
#include "engine/ui/Button.h"

#include <functional>
#include <vector>

namespace UI {

class DonePanel : public APanel {
public:
    enum class ERespond { Yes = 0, Cancel = 1, Restart = 2 };

    void SetParts(Engine::Button* yes, Engine::Button* cancel, Engine::Button* restart);
    void Initialize(std::function<void(ERespond)> callback) { _callback = std::move(callback); }

    Engine::Button* yesButton() const { return _yesButton.get(); }
    Engine::Button* cancelButton() const { return _cancelButton.get(); }
    Engine::Button* restartButton() const { return _restartButton.get(); }

private:
    Engine::Ref<Engine::Button> _yesButton, _cancelButton, _restartButton;
    std::function<void(ERespond)> _callback;
    std::vector<Engine::ScopedSubscription> _clicks;
};

} // namespace UI
