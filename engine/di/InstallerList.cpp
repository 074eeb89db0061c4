/*
 * Keeps one run order across installers it owns and installers it merely references; an installer
 * added twice also installs twice.
 */
#include "engine/di/InstallerList.h"

#include "engine/di/DiContainer.h"

namespace Engine {

void InstallerList::Add(std::unique_ptr<IInstaller> installer)
{
    if (!installer)
        return;
    // Taken before the move below empties the pointer.
    _order.push_back(installer.get());
    _owned.push_back(std::move(installer));
}

void InstallerList::Add(IInstaller& installer)
{
    _order.push_back(&installer);
}

void InstallerList::InstallInto(DiContainer& container) const
{
    for (IInstaller* installer : _order)
        container.Install(*installer);
}

} // namespace Engine
