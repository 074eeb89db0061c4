#pragma once
// A backend's copy of a mesh or texture, owned by the CPU-side object so it goes with it.

namespace Engine {

class GpuResource {
public:
    virtual ~GpuResource() = default;
};

} // namespace Engine
