#pragma once
// The ears of the scene (on the main camera): spatial sources are attenuated by their distance
// from it and panned by its right-hand side. Without an enabled listener everything plays 2D.
#include "engine/core/Component.h"

namespace Engine {

class AudioListener : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
