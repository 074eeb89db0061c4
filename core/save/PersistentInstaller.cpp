/*
 * Sets up saving in one call: it binds the types, resolves the manager and registers two record
 * types with it, and leaves a validated analytics record there whether or not a file was read.
 */
#include "core/save/PersistentInstaller.h"

#include "core/AppConstants.h"
#include "core/save/GameState.h"
#include "core/save/InitialSaveDataProvider.h"
#include "core/save/PersistentManager.h"
#include "engine/di/BindingBuilder.h"
#include "engine/di/DiContainer.h"
#include "services/analytics/AnalyticsManagerState.h"

#include <memory>

namespace Persistent {

void PersistentInstaller::InstallBindings(Engine::DiContainer& container)
{
    container.Bind<IInitialSaveDataProvider>().To<InitialSaveDataProvider>().AsSingle();
    container.Bind<IPersistentManager>().To<PersistentManager>().FromNewObject();

    // The bindings must come before this, as the manager is resolved here and used at once.
    IPersistentManager& persistent = *container.Resolve<IPersistentManager>();
    persistent.Register<GameState>(Core::AppConstants::GAME_SAVE_FILE, true);
    persistent.Register<Services::AnalyticsManagerState>(Core::AppConstants::ANALYTICS_STATE_FILE, true);

    // The game save is validated later, by the initial state; the analytics state here.
    if (auto analytics = persistent.GetInstance<Services::AnalyticsManagerState>()) {
        analytics->Validate();
    } else {
        auto fresh = std::make_shared<Services::AnalyticsManagerState>();
        fresh->Validate();
        // Replacing the instance also marks it dirty, so a fresh state gets written at the end of
        // a frame; the loaded one above is repaired without being marked.
        persistent.UpdateInstance(fresh);
    }
}

} // namespace Persistent
