/*
 * Spins a pad at one of two speeds and runs a particle system while shooting. SetShooting only
 * stores the speed; Update applies it frame by frame.
 */
#include "detailing/tools/Polisher.h"

#include "detailing/tools/ToolParticles.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"

namespace Detailing::Tools {

void Polisher::SetShooting(bool shooting)
{
    _rotatingSpeed = shooting ? _maxRotatingSpeed : _minRotatingSpeed;
    if (!_particleSystem) return;
    // The check keeps repeated calls with true from restarting a system that already plays.
    if (shooting && !_particleSystem->isPlaying()) _particleSystem->Play();
    if (!shooting) _particleSystem->Stop();
}

void Polisher::Update()
{
    ADetailingToolVisuals::Update();
    // Scaling by the frame time makes the speed degrees per second: 440 over 0.02 s turns the pad
    // by 8.8 degrees.
    if (_polisherEnd) _polisherEnd->Rotate(Engine::Vector3(0.0f, 0.0f, -_rotatingSpeed * Engine::Time::deltaTime()));
}

void Polisher::SetParticleSystem(const Engine::Template& particleSystemTemplate)
{
    if (!particleSystemTemplate.build) {
        ToolParticles::Destroy(_particleSystem);
        return;
    }
    Engine::ParticleSystem* fresh = ToolParticles::Instantiate(particleSystemTemplate, transform());
    // The old system must still exist here, because the replacement takes over its local rotation
    // before it is destroyed.
    if (fresh && _particleSystem)
        fresh->transform()->SetLocalRotation(_particleSystem->transform()->localRotation());
    ToolParticles::Destroy(_particleSystem);
    _particleSystem = fresh;
}

} // namespace Detailing::Tools
