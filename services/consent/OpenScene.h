#pragma once
// Opens a scene by name, replacing the scene this component lives in. The scenes it can open
// are authored with it (a name and the builder of the scene's objects); the switch lands in
// the next frame, so the caller's frame ends in the old scene.
#include "engine/core/Component.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Services::Consent {

class OpenScene : public Engine::Component {
public:
    using SceneBuilder = std::function<void()>; // builds into the active scene

    void AddScene(const std::string& name, SceneBuilder build) { _scenes[name] = std::move(build); }
    // An unknown name logs an error and changes nothing.
    void PerfromOpenScene(const std::string& name);

private:
    std::map<std::string, SceneBuilder> _scenes;
};

} // namespace Services::Consent
