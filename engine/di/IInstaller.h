#pragma once
// An installer adds a group of bindings to a container.

namespace Engine {

class DiContainer;

class IInstaller {
public:
    virtual ~IInstaller() = default;
    virtual void InstallBindings(DiContainer& container) = 0;
};

} // namespace Engine
