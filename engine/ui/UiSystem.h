#pragma once
// The UI's part of the frame: after LateUpdate it fits root canvases to the screen and rebuilds
// layout (size fitters, layout groups, anchors), and it adds the canvas pass to the render
// system so canvases are drawn over the cameras' images. Holds the default UI font.
#include "engine/core/Vector2.h"
#include "engine/core/WorldSystem.h"

#include <memory>

namespace Engine {

class Font;
class UiRenderPass;
class World;

class UiSystem final : public IWorldSystem {
public:
    explicit UiSystem(World& world);
    ~UiSystem() override;

    // The system of the world, added on first use.
    static UiSystem& Of(World& world);

    // The renderer's screen when there is one, else the device's.
    Vector2 screenSize() const;
    std::shared_ptr<Font> defaultFont();

    void RebuildLayout();
    void OnAfterLateUpdate() override;

private:
    void AttachRenderPass();

    World& _world;
    std::shared_ptr<Font> _defaultFont;
    bool _fontFailed = false;
    std::unique_ptr<UiRenderPass> _pass;
};

} // namespace Engine
