#pragma once
// Plays one of the hand's clips over and over until stopped (a hint repeats its gesture for
// as long as it is shown).
#include "engine/animation/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <string>

namespace Tutorial {

class DetailingTutorialHandAnimation : public Engine::Component {
public:
    void SetAnimation(Engine::Animation* animation) { _animation = animation; }

    // False (logged by the clip player) for a clip the hand does not have.
    bool Play(const std::string& clip);
    void Stop();
    // The clip repeating now; empty when stopped.
    const std::string& Current() const { return _clip; }

    void Update() override;

private:
    Engine::Ref<Engine::Animation> _animation;
    std::string _clip;
};

} // namespace Tutorial
