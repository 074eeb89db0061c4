#pragma once
// The trash can: held beside the view, it takes tapped trash in with a 0.7 s flight over an
// arc, opening its lid while a piece flies. Several flights may run at once; switching the can
// off stops them where they are.
#include "detailing/tools/ADetailingTool.h"
#include "engine/events/Event.h"

namespace Detailing::Tools {

class TrashCanController : public ADetailingTool {
public:
    static constexpr float ArcHeight = 0.5f;
    // The share of the flight after which the piece leaves the trash layer.
    static constexpr float LayerSwitchShare = 0.5f;

    float _trashInAnimationDuration = 0.7f;
    // Raised with the piece's position when its flight starts.
    Engine::EventSink<Engine::Vector3> TrashPickedUp() { return _trashPickedUp; }

    EToolsSet ToolsSet() const override { return EToolsSet::TrashRemovalSet; }

    // Starts the flight of one piece into the can.
    void AnimateTrashIn(Engine::Transform* trash);
    int FlightsRunning() const { return _flights; }

protected:
    void InitilizeTool() override;
    void DeInitializeTool() override;
    void OnLateUpdate() override;

private:
    Engine::Routine Co_AnimateTrashIn(Engine::Ref<Engine::Transform> trash);
    Engine::Vector3 EntryPoint() const;

    Engine::Event<Engine::Vector3> _trashPickedUp;
    int _flights = 0;
};

} // namespace Detailing::Tools
