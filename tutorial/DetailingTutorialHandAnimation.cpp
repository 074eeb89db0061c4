#include "tutorial/DetailingTutorialHandAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Tutorial {

bool DetailingTutorialHandAnimation::Play(const std::string& clip)
{
    if (!_animation || !_animation->Play(clip)) {
        _clip.clear();
        return false;
    }
    _clip = clip;
    return true;
}

void DetailingTutorialHandAnimation::Stop()
{
    if (!_animation) {
        _clip.clear();
        return;
    }
    _animation->Stop();
    // Back to the clip's first pose, so the hand rests the same way whichever clip ran.
    if (const Engine::AnimationClip* clip = _clip.empty() ? nullptr : _animation->GetClip(_clip))
        clip->SampleAnimation(*_animation->transform(), 0.0f);
    _clip.clear();
}

void DetailingTutorialHandAnimation::Update()
{
    // The clip player stops at a clip's end (and when its object is switched off): start over.
    if (!_clip.empty() && _animation && !_animation->isPlaying() && _animation->gameObject()->activeInHierarchy())
        _animation->Play(_clip);
}

} // namespace Tutorial
