#pragma once
// Loads the main scene (the one after the boot scene), replacing the boot scene.
#include "core/boot/SceneLoadOperation.h"

#include <memory>

namespace Core::Boot {

class IMainSceneLoader {
public:
    virtual ~IMainSceneLoader() = default;
    // Set allowSceneActivation to false at once to hold the activation back.
    virtual std::shared_ptr<SceneLoadOperation> LoadMainSceneAsync() = 0;
};

} // namespace Core::Boot
