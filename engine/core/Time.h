#pragma once
// Frame time of the current World (scaled and unscaled), read the way game code reads it.

namespace Engine {

struct FrameTime {
    float deltaTime = 0.0f;          // scaled
    float unscaledDeltaTime = 0.0f;
    double time = 0.0;               // scaled seconds since the world started
    double unscaledTime = 0.0;
    double realtimeSinceStartup = 0.0;
    float timeScale = 1.0f;
    long long frameCount = 0;
};

class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static double timeAsDouble();
    static float unscaledTime();
    static float realtimeSinceStartup();
    static float timeScale();
    static void SetTimeScale(float scale);
    static long long frameCount();
};

} // namespace Engine
