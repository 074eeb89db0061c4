#pragma once
// An asynchronous scene load whose activation can be held back: while held, progress stops at
// 0.9 (loaded as far as it can go); once allowed, the scene is built in a later frame and the
// operation is done, succeeded or failed. Completed handlers run once it is done (at once when
// it already is).
#include <functional>
#include <utility>
#include <vector>

namespace Engine {

class SceneLoadOperation {
public:
    static constexpr float HeldProgress = 0.9f;
    using Handler = std::function<void(const SceneLoadOperation&)>;

    float progress() const { return _progress; }
    bool isDone() const { return _done; }
    bool succeeded() const { return _succeeded; }
    // The world's id of the loaded scene (World::FindScene), 0 until it succeeded.
    int sceneId() const { return _sceneId; }
    bool allowSceneActivation() const { return _allowSceneActivation; }
    void SetAllowSceneActivation(bool allow) { _allowSceneActivation = allow; }

    void Completed(Handler handler);

    // -- the loader's side
    void SetProgress(float progress) { _progress = progress; }
    void MarkDone(int sceneId = 0)
    {
        _progress = 1.0f;
        _sceneId = sceneId;
        _succeeded = true;
        Finish();
    }
    void MarkFailed() { Finish(); }

private:
    void Finish();

    float _progress = 0.0f;
    bool _allowSceneActivation = true;
    bool _done = false;
    bool _succeeded = false;
    int _sceneId = 0;
    std::vector<Handler> _handlers;
};

} // namespace Engine
