#pragma once
// One clip that started playing, as the audio system reports it to its device.
#include "engine/core/Vector3.h"

#include <string>

namespace Engine {

struct AudioPlayRecord {
    std::string clip;         // the clip's name
    std::string group;        // the mixer group's path ("Master/Music"), "" when not routed
    std::string source;       // the name of the source's object
    float volume = 1.0f;      // the source's volume times a one-shot's scale
    float spatialBlend = 0.0f;
    Vector3 position;         // the source's position when it started
    bool loop = false;
    bool oneShot = false;
    double time = 0.0;        // game time when it started
};

} // namespace Engine
