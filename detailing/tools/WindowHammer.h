#pragma once
// The window hammer: the replacement stage has it strike a cracked window. The hammer appears
// under the pane, winds up, swings and breaks the glass, then goes away; it reads no input and
// loads no skin.
#include "detailing/tools/ADetailingTool.h"
#include "engine/events/Event.h"
#include "engine/routines/Routine.h"

#include <functional>

namespace Cars::CarElements {
class ICarWindow;
}
namespace Core {
class VibrationsManager;
}
namespace Engine {
class MeshRenderer;
}

namespace Detailing::Tools {

class WindowHammer : public ADetailingTool {
public:
    static constexpr float WindUpSeconds = 0.15f;
    static constexpr float WindUpWait = 0.4f;
    static constexpr float SwingBackSeconds = 0.6f;
    static constexpr float WindUpDegrees = 60.0f;
    static constexpr float YawDegrees = 45.0f;

    // -- authored
    Engine::Transform* _hammer = nullptr;
    Engine::MeshRenderer* _meshRenderer = nullptr;
    Engine::Event<Engine::Vector3> WindowHit;

    EToolsSet ToolsSet() const override { return EToolsSet::WindowsReplacementSet; }
    // Stops a strike in progress and strikes the window; onFinished runs once it has shattered.
    void Hit(Cars::CarElements::ICarWindow& window, std::function<void()> onFinished);
    bool Striking() const { return _striking; }

    void Inject(Engine::DiContainer& container) override;

protected:
    void InitilizeTool() override {}

private:
    Engine::Routine Co_Strike(Cars::CarElements::ICarWindow& window, std::function<void()> onFinished);

    Core::VibrationsManager* _vibrationsManager = nullptr;
    bool _striking = false;
};

} // namespace Detailing::Tools
