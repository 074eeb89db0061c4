#include "services/kestro/KestroRuntime.h"

#include "engine/core/GameObject.h"
#include "services/kestro/AdsNetworks/AdsNetworksSystem.h"
#include "services/kestro/Config/Configuration.h"
#include "services/kestro/Content/ContentManager.h"
#include "services/kestro/CrossPromo/CrossPromoManager.h"
#include "services/kestro/Utils/KestroDataDownloader.h"
#include "services/kestro/Utils/KestroRoutineRunner.h"

#include <memory>
#include <utility>

namespace kestro {
namespace {

std::unique_ptr<KestroRuntime>& Slot()
{
    static std::unique_ptr<KestroRuntime> runtime;
    return runtime;
}

// A routine of the ended run (a download, an adapter's retry) must not resume into the next
// one, nor the objects pile up run after run.
template <typename T>
void EndPersistentObject(Engine::Ref<T>& object)
{
    if (!object)
        return;
    object->StopAllRoutines();
    Engine::Destroy(object->gameObject());
}

} // namespace

KestroRuntime& KestroRuntime::Current()
{
    auto& runtime = Slot();
    if (!runtime)
        runtime = std::make_unique<KestroRuntime>();
    return *runtime;
}

KestroRuntime* KestroRuntime::Existing() { return Slot().get(); }

void KestroRuntime::Destroy()
{
    // Out of the slot first: what runs while the parts go sees no run, not a half-destroyed one.
    std::unique_ptr<KestroRuntime> ending = std::move(Slot());
    ending.reset();
}

KestroRuntime::~KestroRuntime()
{
    EndPersistentObject(Facade.DataDownloader);
    EndPersistentObject(Facade.RoutineRunner);
}

} // namespace kestro
