#pragma once
// Developer tool: shows the link the application was opened with (empty when none).
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Label.h"

namespace Core::DevTools {

class DisplayAbsolutePath : public Engine::Component {
public:
    void SetLabel(Engine::Label* label) { _label = label; }
    void Update() override;

private:
    Engine::Ref<Engine::Label> _label;
};

} // namespace Core::DevTools
