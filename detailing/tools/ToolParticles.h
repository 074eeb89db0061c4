#pragma once
// Building a tool model's particle effect from a template, as a child of the model.
#include "engine/di/Template.h"

namespace Engine {
class ParticleSystem;
class Transform;
} // namespace Engine

namespace Detailing::Tools::ToolParticles {

// The template's particle system, built under `parent` at its origin; null for an empty
// template or one without a particle system.
Engine::ParticleSystem* Instantiate(const Engine::Template& source, Engine::Transform* parent);
// Destroys the effect's object.
void Destroy(Engine::ParticleSystem*& particles);

} // namespace Detailing::Tools::ToolParticles
