#pragma once
// A rendering backend: draws views and command buffers into render textures or the screen,
// and reads pixels back. GlesRenderer draws with OpenGL ES 3.0 (window or headless);
// NullRenderer draws nothing, for logic tests.
#include "engine/render/AsyncReadback.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/RenderView.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/render/Texture2D.h"

#include <memory>
#include <span>
#include <string_view>

namespace Engine {

class IRenderer {
public:
    virtual ~IRenderer() = default;

    virtual std::string_view backendName() const = 0;

    // The game's screen in pixels (portrait 1080 x 1920 by default), whatever the window is.
    virtual int screenWidth() const = 0;
    virtual int screenHeight() const = 0;
    virtual void SetScreenSize(int width, int height) = 0;
    // The image the cameras and the UI draw into: the screen size times the render scale
    // (clamped to 0.1..2). Draws keep screen coordinates; a window shows the image scaled
    // back to fit, and the screen reads back at this size.
    virtual float renderScale() const = 0;
    virtual void SetRenderScale(float scale) = 0;
    virtual int backBufferWidth() const = 0;
    virtual int backBufferHeight() const = 0;

    // True when EndFrame shows the image in a window.
    virtual bool windowed() const { return false; }
    // The refresh rate of the window's display in Hz; 0 when unknown or without a window.
    virtual int displayRefreshRate() const { return 0; }

    // Shaders materials may name; game code registers its own here.
    virtual ShaderLibrary& shaders() = 0;

    // Mip levels skipped when sampling mip-mapped textures (quality settings).
    virtual void SetTextureMipmapLimit(int limit) = 0;

    // Frame: BeginFrame delivers the read-backs requested in earlier frames; EndFrame shows
    // the screen in the window, when there is one.
    virtual void BeginFrame() = 0;
    virtual void Render(const RenderView& view, std::span<const DrawCall> draws) = 0;
    virtual void Execute(const CommandBuffer& commands) = 0;
    virtual void EndFrame() = 0;

    // Copies the rectangle (x, y, width, height) of `source` (nullptr: the back buffer) into
    // `destination` at (destX, destY), bottom-left origin; parts outside either texture are
    // left out. Does not Apply() the destination. False when nothing could be read.
    virtual bool ReadPixels(const Texture* source, int x, int y, int width, int height, Texture2D& destination,
                            int destX = 0, int destY = 0) = 0;
    // The whole of `source` (nullptr: the back buffer) into a new texture of its size.
    virtual std::shared_ptr<Texture2D> ReadTexture(const Texture* source) = 0;

    virtual bool SupportsAsyncReadback() const = 0;
    // Reads `source` as it is now; the callback runs in a later frame's BeginFrame, with the
    // error flag set when the backend cannot read back or the texture is unusable.
    virtual void RequestAsyncReadback(std::shared_ptr<const Texture> source, AsyncReadback::Callback onComplete) = 0;
};

} // namespace Engine
