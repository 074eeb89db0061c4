#pragma once
// The installers of a context, in the order they run. Plain installers are owned; installer
// components of a scene are referenced (the scene owns them).
#include "engine/di/IInstaller.h"

#include <memory>
#include <vector>

namespace Engine {

class DiContainer;

class InstallerList {
public:
    void Add(std::unique_ptr<IInstaller> installer);
    void Add(IInstaller& installer);
    template <typename T, typename... Args>
    T& Emplace(Args&&... args)
    {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        Add(std::move(owned));
        return ref;
    }

    void InstallInto(DiContainer& container) const;
    bool empty() const { return _order.empty(); }

private:
    std::vector<std::unique_ptr<IInstaller>> _owned;
    std::vector<IInstaller*> _order;
};

} // namespace Engine
