#pragma once
// A small particle emitter whose particles are UI images, so they are drawn inside the UI's own
// layering. The pool is made once; a full pool drops new particles instead of growing.
#include "core/ui/particles/ColorGradient.h"
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiImage.h"

#include <memory>
#include <vector>

namespace UI {

class UIParticleSystem : public Engine::Component {
public:
    struct Settings {
        bool UseAnchoredPosition = true; // move in the parent's anchored space; else in world space
        int MaxParticles = 32;
        bool UseRectToDetermineSpawnPos = false;
        float EmissionPerSecond = 15.0f;
        Engine::Vector2 EmissionDirection{0.0f, 1.0f};
        float EmissionAngle = 45.0f; // degrees, the cone's width
        float LifeTime = 1.0f;
        Engine::Vector2 SpeedMinMax{10.0f, 20.0f};
        Engine::Vector2 ScaleMinMax{1.0f, 1.0f};
        Engine::Vector2 RotationMinMax{0.0f, 0.0f}; // degrees
        bool PlayOnAwake = false;
        bool Loop = false;
        bool Prewarm = false;
        ColorGradient ColorOverTime;
    };

    struct Particle {
        Engine::Ref<Engine::UiImage> Image; // alive exactly while its object is active
        float LifeTime = 0.0f;              // age in seconds
        Engine::Vector2 Velocity;
    };

    // -- authored (before the component wakes)
    void SetSettings(const Settings& settings) { _settings = settings; }
    const Settings& settings() const { return _settings; }
    void SetSprites(std::vector<std::shared_ptr<Engine::Sprite>> sprites) { _sprites = std::move(sprites); }

    void Play(float duration);
    void Stop();
    void Burst(int amount);
    void SpawnParticle(float startLifeTime);
    bool AnyParticleAlive() const;
    int AliveCount() const;
    bool IsPlaying() const { return _play; }
    void DebugPlay5s() { Play(5.0f); }
    const std::vector<Particle>& particles() const { return _particles; }

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void Update() override;

private:
    Engine::Routine Co_Prewarm();
    void Advance(Particle& particle, float dt);

    Settings _settings;
    std::vector<std::shared_ptr<Engine::Sprite>> _sprites;
    std::vector<Particle> _particles;
    float _particleTimer = 0.0f;
    float _timer = 0.0f;
    bool _play = false;
};

} // namespace UI
