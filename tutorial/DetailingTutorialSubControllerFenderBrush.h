#pragma once
// The fender game: the hand presses, sweeps along the arc, lets go and returns to the start,
// one second per move (from the arc's right end when it runs right to left).
#include "engine/core/Object.h"
#include "engine/core/Vector3.h"
#include "tutorial/ADetailingTutorialSubController.h"

namespace Detailing::Tools {
class FenderCleaningMiniGame;
}

namespace Tutorial {

class DetailingTutorialSubControllerFenderBrush : public ADetailingTutorialSubController {
public:
    static constexpr float PressedScale = 0.9f;

    DetailingTutorialSubControllerFenderBrush(DetailingTutorialController& parent, Detailing::Tools::FenderCleaningMiniGame* game);

    int Stage() const { return _stage; }

protected:
    void OnShow() override;
    void OnHide() override;
    void OnUpdate() override;

private:
    void ScaleToward(float scale, float deltaTime);

    Engine::Ref<Detailing::Tools::FenderCleaningMiniGame> _game;
    float _timer = 0.0f;
    int _stage = 0;
};

} // namespace Tutorial
