/*
 * Creates the particle systems that tool models and controllers attach to their nozzles, pads and
 * tips. Each public method describes its effect as a Stream, and Make turns that into a child
 * object with a configured system. Streams with a rate of zero play from the start and need their
 * rate raised to show anything, while the others wait to be played. The materials are made per
 * effect but share a single dot texture.
 */
#include "content/tools/ToolEffects.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/render/Texture2D.h"

#include <cmath>
#include <memory>
#include <vector>

namespace Content::Tools {

namespace {

using Engine::Color;
using Engine::ParticleSystem;

// A soft round dot, white, its alpha falling off toward the edge.
std::shared_ptr<Engine::Texture2D> SoftDot()
{
    // The static is initialised on the first call, so the texture is computed once and then shared
    // by every particle material.
    static const std::shared_ptr<Engine::Texture2D> dot = [] {
        constexpr int size = 32;
        auto texture = std::make_shared<Engine::Texture2D>(size, size);
        std::vector<Color> pixels(size * size);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                // Takes the pixel's centre into the range -1 to 1. Column 0 gives -0.969 and
                // column 31 gives 0.969, which keeps the dot symmetric.
                const float dx = (static_cast<float>(x) + 0.5f) / size * 2.0f - 1.0f;
                const float dy = (static_cast<float>(y) + 0.5f) / size * 2.0f - 1.0f;
                const float edge = Engine::Mathf::Clamp01(1.0f - std::sqrt(dx * dx + dy * dy));
                // The factor 1.8 keeps the middle solid and fades the rest: alpha is 1 up to about
                // 0.44 of the radius, 0.45 at 0.75 of it, and 0 at the rim and in the corners.
                pixels[static_cast<size_t>(y * size + x)] = Color(1.0f, 1.0f, 1.0f, Engine::Mathf::Clamp01(edge * 1.8f));
            }
        texture->SetPixels(pixels);
        texture->Apply();
        return texture;
    }();
    return dot;
}

std::shared_ptr<Engine::Material> ParticleMaterial(const char* name, bool lit)
{
    auto material = std::make_shared<Engine::Material>(Engine::ShaderLibrary::Particles);
    material->SetName(name);
    material->SetMainTexture(SoftDot());
    material->SetFloat("_Lit", lit ? 1.0f : 0.0f);
    material->SetFloat("_Cutoff", 0.02f);
    material->SetTransparent(true);
    return material;
}

// Filled by position in the methods below, so the order of the three ranges and the three flags
// matters.
struct Stream {
    const char* Name;
    Engine::ParticleRange Lifetime, Speed, Size;
    Color Tint;
    float Rate;
    bool Loop;
    bool PlayOnAwake; // streams run always and only change their rate
    bool Lit;
    float Duration = 1.0f;
};

ParticleSystem* Make(Engine::Transform* parent, const Stream& s)
{
    Engine::GameObject* object = Engine::GameObject::Create(s.Name, parent);
    auto* system = object->AddComponent<ParticleSystem>();
    // The cap leaves ample room: the water jet at 600 particles a second, living at most 0.18
    // seconds, has about 108 alive.
    system->main.maxParticles = 400;
    system->main.loop = s.Loop;
    system->main.duration = s.Duration;
    system->main.playOnAwake = s.PlayOnAwake;
    system->main.startLifetime = s.Lifetime;
    system->main.startSpeed = s.Speed;
    system->main.startSize = s.Size;
    system->main.startColor = s.Tint;
    // In world space, particles already emitted stay on their path when the tool moves instead of
    // being dragged along with it.
    system->main.simulationSpace = Engine::ParticleSimulationSpace::World;
    system->emission.rateOverTime = s.Rate;
    system->renderer.sharedMaterial = ParticleMaterial(s.Name, s.Lit);
    return system;
}

} // namespace

ParticleSystem* ToolEffects::FoamSpray(Engine::Transform* parent, Color foam)
{
    // The zero rate means that nothing is emitted until the owner sets one.
    return Make(parent, {"FoamSpray", {0.35f, 0.5f}, {2.2f, 3.2f}, {0.07f, 0.14f}, foam, 0.0f, true, true, true});
}

ParticleSystem* ToolEffects::WaterJet(Engine::Transform* parent)
{
    return Make(parent, {"WaterJet", {0.14f, 0.18f}, {7.5f, 9.0f}, {0.04f, 0.07f}, Color(0.72f, 0.88f, 1.0f, 0.85f), 0.0f, true,
                         true, false});
}

ParticleSystem* ToolEffects::Mist(Engine::Transform* parent, Color tint)
{
    // One play lasts 0.25 seconds at 140 particles a second, about 35 droplets, and then ends by
    // itself because it does not loop.
    return Make(parent, {"Mist", {0.3f, 0.45f}, {1.4f, 2.4f}, {0.05f, 0.1f}, tint, 140.0f, false, false, false, 0.25f});
}

ParticleSystem* ToolEffects::Suds(Engine::Transform* parent)
{
    // Loops but does not start by itself, so once played it goes on until it is stopped.
    return Make(parent, {"Suds", {0.5f, 0.9f}, {0.2f, 0.6f}, {0.02f, 0.05f}, Color(1.0f, 1.0f, 1.0f, 0.9f), 30.0f, true, false, true});
}

ParticleSystem* ToolEffects::Dust(Engine::Transform* parent, Color tint)
{
    return Make(parent, {"Dust", {0.4f, 0.8f}, {0.3f, 0.9f}, {0.015f, 0.04f}, tint, 40.0f, true, false, true});
}

ParticleSystem* ToolEffects::Sparkle(Engine::Transform* parent)
{
    return Make(parent, {"Sparkle", {0.45f, 0.8f}, {0.5f, 1.3f}, {0.03f, 0.07f}, Color(1.0f, 0.96f, 0.75f, 1.0f), 90.0f, false, false,
                         false, 0.35f});
}

} // namespace Content::Tools
