/*
 * Keeps sizes at zero or above and bumps the version when a sampling mode really changes or a size
 * is set.
 */
#include "engine/render/Texture.h"

#include <algorithm>

namespace Engine {

Texture::Texture(int width, int height) : _width(std::max(0, width)), _height(std::max(0, height)) {}

void Texture::SetWrapMode(TextureWrapMode mode)
{
    if (_wrapMode == mode)
        return;
    _wrapMode = mode;
    MarkChanged();
}

void Texture::SetFilterMode(FilterMode mode)
{
    if (_filterMode == mode)
        return;
    _filterMode = mode;
    MarkChanged();
}

void Texture::SetSize(int width, int height)
{
    _width = std::max(0, width);
    _height = std::max(0, height);
    // Bumped even when the size stays the same, so Texture2D::Reinitialize marks the GPU copy
    // stale without a separate Apply.
    MarkChanged();
}

} // namespace Engine
