#pragma once
// The wet floor under the wash bay: grows while water hits the ground, waits _fadeOutDelay
// after the last use, then fades out in 0.3 s. The overlay material's "Visibility" is the
// wetness shown; hidden renderers are switched off.
#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <memory>
#include <vector>

namespace Career {

class WetGroundController : public Engine::Component {
public:
    static constexpr const char* VisibilityProperty = "Visibility";
    static constexpr float FadeSeconds = 0.3f;

    void SetMaterial(std::shared_ptr<Engine::Material> material) { _material = std::move(material); }
    void SetFadeOutDelay(float seconds) { _fadeOutDelay = seconds; }
    // Editor step: takes the mesh renderers of the children.
    void GetMeshRenderers();

    void Start() override;
    void Update() override;

    // Once per frame while water hits the ground.
    void NotifyWaterUsage();
    void SetVisibility(float amount, bool animate);

    float Visibility() const;
    bool FadedOut() const { return _fadedOut; }
    bool RenderersEnabled() const;

private:
    void SetRenderersEnabled(bool enabled);

    std::vector<Engine::Ref<Engine::MeshRenderer>> _meshRenderers;
    std::shared_ptr<Engine::Material> _material;
    float _fadeOutDelay = 1.0f;
    float _timer = 0.0f;
    bool _fadedOut = true;
};

} // namespace Career
