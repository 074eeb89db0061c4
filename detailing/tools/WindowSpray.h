#pragma once
// The window spray: each touch down on a window (or else on the body) wets a sphere of the
// Range stat's radius in the windows' wet masks and shoots once the spray has turned; a touch
// that misses both moves the spray onto the window's plane without painting. While the
// tutorial runs, a window's own tool options may set the radius.
#include "detailing/tools/ADetailingTool.h"
#include "engine/events/Event.h"

namespace Cars::CarElements {
class ICarWindow;
}
namespace Core {
class VibrationsManager;
}
namespace Engine {
class SpherePainter;
}
namespace Tutorial {
class TutorialController;
}

namespace Detailing::Tools {

class IToolVisualsCanShoot;

class WindowSpray : public ADetailingTool {
public:
    // -- authored
    Engine::SpherePainter* _paintSphere = nullptr;
    float _offsetFromHitPos = 0.4f;
    Engine::Event<Engine::Vector3> SprayPositionChanged;

    EToolsSet ToolsSet() const override { return EToolsSet::GlassCleaningSet; }
    Cars::CarElements::ICarWindow* CurrentWindow() const { return _targetWindow; }
    void SetCurrentWindow(Cars::CarElements::ICarWindow* window);
    float PaintRadius() const;

    void Inject(Engine::DiContainer& container) override;
    void Awake() override;

protected:
    void InitilizeTool() override;
    void OnUpdate() override;

private:
    void UpdateRange();
    void PlaceOnWindowPlane();
    void TweenTo(const Engine::Vector3& point, const Engine::Vector3& direction, bool shoot);

    Core::VibrationsManager* _vibrationsManager = nullptr;
    Tutorial::TutorialController* _tutorialController = nullptr;
    IToolVisualsCanShoot* _toolVisualsCanShoot = nullptr;
    Cars::CarElements::ICarWindow* _targetWindow = nullptr;
};

} // namespace Detailing::Tools
