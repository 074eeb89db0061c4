#pragma once
// The single chest: the hand rests on the chest and pulses.
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "tutorial/ADetailingTutorialSubController.h"

namespace Tutorial {

class DetailingTutorialSubControllerOpenSingleChest : public ADetailingTutorialSubController {
public:
    DetailingTutorialSubControllerOpenSingleChest(DetailingTutorialController& parent, Engine::Transform* chest);

protected:
    void OnShow() override;
    void OnHide() override;
    void OnUpdate() override;

private:
    Engine::Ref<Engine::Transform> _chest;
};

} // namespace Tutorial
