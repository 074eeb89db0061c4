#pragma once
namespace Engine {
class Transform;
} // namespace Engine
namespace UI {
class ParticlesOverUI;
class ParticlesUI2d;
} // namespace UI

namespace Content {

// The UI's particle layers, placed under the main UI canvas with their own sorting:
// the gold rain drawn as UI images, and the 3D sparkles shown over the UI through a texture.
UI::ParticlesUI2d* BuildParticlesUI2d(Engine::Transform* canvas);
UI::ParticlesOverUI* BuildParticlesOverUI(Engine::Transform* canvas);

} // namespace Content
