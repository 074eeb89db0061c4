#pragma once
// What both backends share: CPU-side textures read back from their own pixels, rectangle
// clipping, the queue that delivers asynchronous read-backs a frame later, the shader library,
// the screen size and the back buffer's size from the render scale.
#include "engine/render/IRenderer.h"
#include "engine/render/QualitySettings.h"

#include <vector>

namespace Engine {

class RendererBase : public IRenderer {
public:
    RendererBase(int screenWidth, int screenHeight);

    int screenWidth() const override { return _screenWidth; }
    int screenHeight() const override { return _screenHeight; }
    void SetScreenSize(int width, int height) override;
    float renderScale() const override { return _renderScale; }
    void SetRenderScale(float scale) override;
    int backBufferWidth() const override { return _backBufferWidth; }
    int backBufferHeight() const override { return _backBufferHeight; }
    ShaderLibrary& shaders() override { return _shaders; }
    void SetTextureMipmapLimit(int limit) override { _mipmapLimit = limit < 0 ? 0 : limit; }
    int textureMipmapLimit() const { return _mipmapLimit; }

    void BeginFrame() override;
    bool ReadPixels(const Texture* source, int x, int y, int width, int height, Texture2D& destination, int destX = 0,
                    int destY = 0) override;
    std::shared_ptr<Texture2D> ReadTexture(const Texture* source) override;
    void RequestAsyncReadback(std::shared_ptr<const Texture> source, AsyncReadback::Callback onComplete) override;

protected:
    // Pixels of a GPU target (nullptr: the screen), rectangle already inside the target;
    // rows bottom to top. False when the backend cannot read it.
    virtual bool ReadTargetPixels(const RenderTexture* target, int x, int y, int width, int height,
                                  std::vector<Color32>& out) = 0;
    // The screen size or the render scale changed the back buffer's size.
    virtual void OnScreenResized() {}

    // Pixels from the CPU copy when the texture has one; otherwise from the backend.
    bool ReadSourcePixels(const Texture* source, int x, int y, int width, int height, std::vector<Color32>& out);

private:
    struct PendingReadback {
        AsyncReadback Result;
        AsyncReadback::Callback OnComplete;
    };

    void ResizeBackBuffer();

    int _screenWidth;
    int _screenHeight;
    float _renderScale = 1.0f;
    int _backBufferWidth;
    int _backBufferHeight;
    ShaderLibrary _shaders;
    int _mipmapLimit = 0;
    std::vector<PendingReadback> _pending;
};

} // namespace Engine
