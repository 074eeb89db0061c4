#pragma once
// The app-wide container: no parent, kept for the whole run, and every object it makes lives
// in the persistent scene so it survives scene loads. Run installs and starts it (before the
// first scene's components run); scene containers take it as their parent.
#include "engine/di/DiContainer.h"
#include "engine/di/InstallerList.h"

namespace Engine {

class World;

class ProjectContext {
public:
    explicit ProjectContext(World& world);
    ProjectContext(const ProjectContext&) = delete;
    ProjectContext& operator=(const ProjectContext&) = delete;

    DiContainer& container() { return _container; }
    InstallerList& installers() { return _installers; }

    // Runs the installers, then makes the at-start singles and fills the queued instances.
    // Runs once; a second call logs a warning.
    void Run();
    bool hasRun() const { return _ran; }

private:
    DiContainer _container;
    InstallerList _installers;
    bool _ran = false;
};

} // namespace Engine
