#pragma once
// What every texture has: a size, a name, sampling modes and a change counter the backends
// compare against their uploaded copy.
#include "engine/render/GpuResource.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Engine {

enum class TextureWrapMode { Repeat, Clamp, Mirror };
enum class FilterMode { Point, Bilinear, Trilinear };

class Texture {
public:
    virtual ~Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    int width() const { return _width; }
    int height() const { return _height; }

    TextureWrapMode wrapMode() const { return _wrapMode; }
    void SetWrapMode(TextureWrapMode mode);
    FilterMode filterMode() const { return _filterMode; }
    void SetFilterMode(FilterMode mode);

    // Bumped by every change a GPU copy must follow (pixels applied, size, sampling modes).
    std::uint64_t version() const { return _version; }

    // Backend data; only the renderer that made it reads it.
    GpuResource* gpuResource() const { return _gpuResource.get(); }
    void SetGpuResource(std::unique_ptr<GpuResource> resource) const { _gpuResource = std::move(resource); }

protected:
    Texture(int width, int height);
    void SetSize(int width, int height);
    void MarkChanged() { ++_version; }

private:
    std::string _name;
    int _width = 0;
    int _height = 0;
    TextureWrapMode _wrapMode = TextureWrapMode::Repeat;
    FilterMode _filterMode = FilterMode::Bilinear;
    std::uint64_t _version = 1;
    mutable std::unique_ptr<GpuResource> _gpuResource;
};

} // namespace Engine
