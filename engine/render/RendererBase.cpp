/*
 * Handles the backend-independent side of rendering: sizing the back buffer and reading pixels
 * back. Reads go through ReadSourcePixels, which prefers CPU pixels and asks the backend only for
 * GPU targets and the screen. Synchronous reads clip first and copy into a texture; asynchronous
 * ones take their pixels at once but queue the result until BeginFrame.
 */
#include "engine/render/RendererBase.h"

#include "engine/core/Log.h"
#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Copies a rectangle out of row-by-row pixels into a tightly packed buffer. It checks no bounds,
// so callers must clip first. With a source 8 wide, x = 2 and y = 3, the first row starts at index
// 3 * 8 + 2 = 26.
void CopyRect(const std::vector<Color32>& pixels, int sourceWidth, int x, int y, int width, int height,
              std::vector<Color32>& out)
{
    out.resize(static_cast<std::size_t>(width) * height);
    for (int row = 0; row < height; ++row) {
        auto begin = pixels.begin() + static_cast<std::ptrdiff_t>(y + row) * sourceWidth + x;
        std::copy(begin, begin + width, out.begin() + static_cast<std::ptrdiff_t>(row) * width);
    }
}

} // namespace

// The back-buffer fields are initialised from the clamped screen fields, so those must stay
// declared before them in the class.
RendererBase::RendererBase(int screenWidth, int screenHeight)
    : _screenWidth(std::max(1, screenWidth)), _screenHeight(std::max(1, screenHeight)),
      _backBufferWidth(_screenWidth), _backBufferHeight(_screenHeight)
{
}

void RendererBase::SetScreenSize(int width, int height)
{
    _screenWidth = std::max(1, width);
    _screenHeight = std::max(1, height);
    ResizeBackBuffer();
    OnScreenResized();
}

void RendererBase::SetRenderScale(float scale)
{
    // Clamping first also turns a NaN into 1; a NaN would never equal the stored scale and so
    // would defeat the early return.
    scale = ClampRenderScale(scale);
    if (scale == _renderScale)
        return;
    _renderScale = scale;
    const int width = _backBufferWidth;
    const int height = _backBufferHeight;
    ResizeBackBuffer();
    // A new scale may round to the same size: at 1080 x 1920, going from 0.5 to 0.5001 still gives
    // 540 x 960, and the backend is not told.
    if (width != _backBufferWidth || height != _backBufferHeight)
        OnScreenResized();
}

void RendererBase::ResizeBackBuffer()
{
    // At least one pixel remains: a 1-pixel screen at scale 0.1 rounds to 0 and is raised to 1.
    _backBufferWidth = std::max(1, static_cast<int>(std::lround(_screenWidth * static_cast<double>(_renderScale))));
    _backBufferHeight = std::max(1, static_cast<int>(std::lround(_screenHeight * static_cast<double>(_renderScale))));
}

void RendererBase::BeginFrame()
{
    // Callbacks may request again; those wait for the next frame.
    std::vector<PendingReadback> due;
    due.swap(_pending);
    for (PendingReadback& pending : due) {
        if (pending.OnComplete)
            pending.OnComplete(pending.Result);
    }
}

bool RendererBase::ReadSourcePixels(const Texture* source, int x, int y, int width, int height,
                                    std::vector<Color32>& out)
{
    if (const auto* texture = dynamic_cast<const Texture2D*>(source)) {
        CopyRect(texture->GetPixels32(), texture->width(), x, y, width, height, out);
        return true;
    }
    const auto* target = dynamic_cast<const RenderTexture*>(source);
    // A null source means the screen and goes on to the backend; a non-null one that is neither
    // texture type cannot be read.
    if (source != nullptr && target == nullptr)
        return false;
    if (target != nullptr && target->HasCpuPixels()) {
        CopyRect(target->cpuPixels(), target->width(), x, y, width, height, out);
        return true;
    }
    return ReadTargetPixels(target, x, y, width, height, out);
}

bool RendererBase::ReadPixels(const Texture* source, int x, int y, int width, int height, Texture2D& destination,
                              int destX, int destY)
{
    const int sourceWidth = source != nullptr ? source->width() : _backBufferWidth;
    const int sourceHeight = source != nullptr ? source->height() : _backBufferHeight;
    // Clip against the source, then against the destination, moving the origin along.
    int left = std::max({x, 0, x + (0 - destX)});
    int bottom = std::max({y, 0, y + (0 - destY)});
    int right = std::min({x + width, sourceWidth, x + (destination.width() - destX)});
    int top = std::min({y + height, sourceHeight, y + (destination.height() - destY)});
    if (right <= left || top <= bottom) {
        Log::Error("ReadPixels: the rectangle is outside the source or the destination", destination.name());
        return false;
    }
    std::vector<Color32> pixels;
    if (!ReadSourcePixels(source, left, bottom, right - left, top - bottom, pixels))
        return false;
    const int w = right - left;
    const int h = top - bottom;
    // Writes only the destination's CPU pixels; the caller has to call Apply afterwards, as
    // ReadTexture does.
    std::span<Color32> out = destination.MutablePixels();
    for (int row = 0; row < h; ++row) {
        const int dy = destY + (bottom - y) + row;
        const int dx = destX + (left - x);
        std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(row) * w, w,
                    out.begin() + static_cast<std::ptrdiff_t>(dy) * destination.width() + dx);
    }
    return true;
}

std::shared_ptr<Texture2D> RendererBase::ReadTexture(const Texture* source)
{
    const int width = source != nullptr ? source->width() : _backBufferWidth;
    const int height = source != nullptr ? source->height() : _backBufferHeight;
    auto texture = std::make_shared<Texture2D>(width, height);
    // An empty source skips the read, which would log an error. The texture is returned even if
    // the read fails.
    if (width > 0 && height > 0)
        ReadPixels(source, 0, 0, width, height, *texture);
    texture->Apply();
    return texture;
}

// Unlike ReadPixels, a null source fails here instead of meaning the screen. The pixels are read
// now, so later changes to the source do not show in the result. Failures are queued too, so the
// callback runs from BeginFrame and not inside this call.
void RendererBase::RequestAsyncReadback(std::shared_ptr<const Texture> source, AsyncReadback::Callback onComplete)
{
    PendingReadback pending;
    pending.OnComplete = std::move(onComplete);
    std::vector<Color32> pixels;
    if (SupportsAsyncReadback() && source != nullptr && source->width() > 0 && source->height() > 0
        && ReadSourcePixels(source.get(), 0, 0, source->width(), source->height(), pixels))
        pending.Result = AsyncReadback(source->width(), source->height(), std::move(pixels));
    else
        pending.Result = AsyncReadback::Failed();
    _pending.push_back(std::move(pending));
}

} // namespace Engine
