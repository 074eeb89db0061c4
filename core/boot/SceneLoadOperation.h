#pragma once
// An asynchronous scene load whose activation can be held back: while held, progress stops at
// 0.9 (loaded as far as it can go); once allowed, the scene replaces the current one in a
// later frame and the operation is done.
#include <functional>

namespace Core::Boot {

class SceneLoadOperation {
public:
    static constexpr float HeldProgress = 0.9f;

    float progress() const { return _progress; }
    bool isDone() const { return _done; }
    bool allowSceneActivation() const { return _allowSceneActivation; }
    void SetAllowSceneActivation(bool allow) { _allowSceneActivation = allow; }

    // -- the loader's side
    void SetProgress(float progress) { _progress = progress; }
    void MarkDone()
    {
        _progress = 1.0f;
        _done = true;
    }

private:
    float _progress = 0.0f;
    bool _allowSceneActivation = true;
    bool _done = false;
};

} // namespace Core::Boot
