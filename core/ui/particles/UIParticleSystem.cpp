/*
 * Runs a fixed pool of UI images as particles, where an active object is a live particle and an
 * inactive one is a free slot. Awake fills the pool, and Update first emits new particles, then
 * ages and moves the live ones. Timed emission, bursts and prewarming meet in SpawnParticle, which
 * takes a free slot and rolls its start values. Advance frees the slot again once the particle's
 * age reaches the configured lifetime.
 */
#include "core/ui/particles/UIParticleSystem.h"

#include "core/ravkit/utils/ListExtensions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <string>

namespace UI {

void UIParticleSystem::Awake()
{
    // A negative maximum gives an empty pool; SpawnParticle then finds no slot and does nothing.
    const int count = std::max(0, _settings.MaxParticles);
    _particles.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        auto* go = Engine::GameObject::Create("Particle " + std::to_string(i), transform(), false);
        go->AddComponent<Engine::RectTransform>();
        auto* image = go->AddComponent<Engine::UiImage>();
        // Particles must not catch clicks meant for the controls beneath them.
        image->SetRaycastTarget(false);
        _particles[static_cast<size_t>(i)].Image = image;
    }
    _play = _settings.PlayOnAwake;
}

void UIParticleSystem::Start()
{
    if (_settings.Prewarm)
        StartRoutine(Co_Prewarm());
}

// Fills the emitter as if it had already been running, at half its steady population. With the
// default rate of 15 and lifetime of 1, 7.5 is cut to 7 particles, each starting at 40 to 60
// percent of its life.
Engine::Routine UIParticleSystem::Co_Prewarm()
{
    co_await Engine::NextFrame();
    const int wanted = static_cast<int>(_settings.EmissionPerSecond * _settings.LifeTime * 0.5f);
    const int count = std::min(std::max(wanted, 0), _settings.MaxParticles);
    for (int i = 0; i < count; ++i)
        SpawnParticle(_settings.LifeTime * Engine::Random::Range(0.4f, 0.6f));
}

// Frees every slot, so no half-aged particle reappears when the component is enabled again.
void UIParticleSystem::OnDisable()
{
    for (auto& particle : _particles)
        if (particle.Image)
            particle.Image->gameObject()->SetActive(false);
}

// A new call replaces the time left rather than adding to it. With Loop set, the duration does not
// end the emission.
void UIParticleSystem::Play(float duration)
{
    _timer = duration;
    _play = true;
}

// Ends emission only; live particles keep moving until their age runs out.
void UIParticleSystem::Stop()
{
    _play = false;
    _timer = 0.0f;
}

// Works whether or not the emitter is playing. Particles beyond the free slots are dropped, and
// zero or a negative amount spawns none.
void UIParticleSystem::Burst(int amount)
{
    for (int i = 0; i < amount; ++i)
        SpawnParticle(0.0f);
}

bool UIParticleSystem::AnyParticleAlive() const
{
    return AliveCount() > 0;
}

int UIParticleSystem::AliveCount() const
{
    return static_cast<int>(std::count_if(_particles.begin(), _particles.end(), [](const Particle& p) {
        return p.Image && p.Image->gameObject()->activeSelf();
    }));
}

void UIParticleSystem::Update()
{
    const float dt = Engine::Time::deltaTime();
    if (_play && (_settings.Loop || _timer > 0.0f)) {
        // A rate of 0 or less emits nothing (an interval of 1 / rate would never be used up).
        if (_settings.EmissionPerSecond > 0.0f) {
            const float interval = 1.0f / _settings.EmissionPerSecond;
            _particleTimer += dt;
            // The remainder is carried over, so the rate holds at any frame rate. At 10 per second
            // the interval is 0.1; from an empty timer, a frame of 0.25 spawns two and leaves
            // 0.05.
            while (_particleTimer > interval) {
                _particleTimer -= interval;
                SpawnParticle(0.0f);
            }
        }
        _timer -= dt;
        if (_timer <= 0.0f && !_settings.Loop)
            _play = false;
    }
    // Runs after emission, so a particle spawned above already gets its first colour and step in
    // this frame.
    for (auto& particle : _particles)
        if (particle.Image && particle.Image->gameObject()->activeSelf())
            Advance(particle, dt);
}

void UIParticleSystem::Advance(Particle& particle, float dt)
{
    Engine::UiImage& image = *particle.Image;
    // The particle's LifeTime is its age, the setting's is the limit. A limit of 0 or less counts
    // as fully aged, which avoids the division, and the particle is retired below on its first
    // step.
    const float relativeAge = _settings.LifeTime > 0.0f ? particle.LifeTime / _settings.LifeTime : 1.0f;
    image.SetColor(_settings.ColorOverTime.Evaluate(relativeAge));
    Engine::RectTransform* rect = image.rectTransform();
    if (_settings.UseAnchoredPosition) {
        rect->SetAnchoredPosition(rect->anchoredPosition() + particle.Velocity * dt);
    } else {
        Engine::Vector3 p = rect->position();
        p.x += particle.Velocity.x * dt;
        p.y += particle.Velocity.y * dt;
        rect->SetPosition(p);
    }
    particle.LifeTime += dt;
    if (_settings.LifeTime <= particle.LifeTime)
        image.gameObject()->SetActive(false);
}

void UIParticleSystem::SpawnParticle(float startLifeTime)
{
    // The first free slot in pool order is reused; with none free the request is dropped silently.
    auto it = std::find_if(_particles.begin(), _particles.end(), [](const Particle& p) {
        return p.Image && !p.Image->gameObject()->activeSelf();
    });
    if (it == _particles.end())
        return;

    Engine::Vector3 spawn = transform()->position();
    // Picks a random point between two opposite world corners, at z 0. If the transform is not a
    // RectTransform, the spawn point stays at its position.
    if (_settings.UseRectToDetermineSpawnPos) {
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(transform())) {
            const auto corners = rect->GetWorldCorners(); // bottom-left first, top-right third
            const float x = Engine::Random::Range(corners[0].x, corners[2].x);
            const float y = Engine::Random::Range(corners[0].y, corners[2].y);
            spawn = Engine::Vector3(x, y, 0.0f);
        }
    }

    Engine::UiImage& image = *it->Image;
    image.gameObject()->SetActive(true);
    image.SetSprite(Ravkit::Modules::Utils::ListExtensions::RandomItem(_sprites));
    if (image.sprite())
        image.SetNativeSize();
    image.rectTransform()->SetPosition(spawn);
    it->LifeTime = startLifeTime;

    // The cone is centred on the emission direction: an angle of 45 gives a turn between -22.5 and
    // 22.5 degrees.
    const float halfAngle = _settings.EmissionAngle * 0.5f;
    const float angle = Engine::Random::Range(-halfAngle, halfAngle);
    Engine::Vector3 direction =
        Engine::Quaternion::AngleAxis(angle, Engine::Vector3::forward()) * Engine::Vector3(_settings.EmissionDirection);
    // Normalising leaves the speed to SpeedMinMax alone. A near-zero direction becomes zero
    // instead of being divided by its tiny length, so such a particle stays in place.
    direction = direction.magnitude() > 1e-5f ? direction / direction.magnitude() : Engine::Vector3::zero();
    const float speed = Engine::Random::Range(_settings.SpeedMinMax.x, _settings.SpeedMinMax.y);
    it->Velocity = Engine::Vector2(direction.x, direction.y) * speed;

    const float scale = Engine::Random::Range(_settings.ScaleMinMax.x, _settings.ScaleMinMax.y);
    image.rectTransform()->SetLocalScale(Engine::Vector3(scale, scale, scale));
    const float rotation = Engine::Random::Range(_settings.RotationMinMax.x, _settings.RotationMinMax.y);
    image.rectTransform()->SetLocalRotation(Engine::Quaternion::AngleAxis(rotation, Engine::Vector3::forward()));
}

} // namespace UI
