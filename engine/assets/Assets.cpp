/*
 * Runs loads and instantiations as queued operations. Begin puts an operation on the pending list;
 * OnPollInput or a waiting handle passes it to Complete, which loads or builds, records the
 * outcome and then runs the handlers. Loaded assets sit in a map by address and type with a
 * reference count, and built instances are remembered so they can be released by object. Release
 * undoes whatever stage the operation has reached.
 */
#include "engine/assets/Assets.h"

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/core/World.h"

#include <algorithm>
#include <exception>

namespace Engine {

namespace Detail {

void CompleteNow(AssetOperation& operation)
{
    if (!operation.IsPending())
        return;
    // Marking it failed lets the waiting caller return, and a second wait finds it no longer
    // pending.
    if (!operation.owner) {
        operation.status = AssetOperation::Status::Failed;
        operation.handlers.clear();
        Log::Error("Assets: '" + operation.address + "' can't complete: its world is gone");
        return;
    }
    operation.owner->Complete(operation);
}

void RunHandler(const AssetOperation& operation, const std::function<void()>& handler)
{
    World::Guarded("Assets: completion of '" + operation.address + "'", handler);
}

} // namespace Detail

Assets& Assets::Of(World& world)
{
    if (auto* system = world.GetSystem<Assets>())
        return *system;
    return world.EmplaceSystem<Assets>(world);
}

Assets::~Assets()
{
    // Handles may outlive the world: what is still pending can never complete now.
    for (auto& operation : _pending) {
        operation->owner = nullptr;
        // A stored handler holds a shared pointer to its own operation, a cycle that would keep
        // both alive; clearing the list breaks it.
        operation->handlers.clear();
    }
}

std::shared_ptr<Detail::AssetOperation> Assets::Begin(const std::string& address, const std::type_info& type,
                                                      Detail::AssetOperation::Reader read, bool instantiation,
                                                      Transform* parent)
{
    auto operation = std::make_shared<Detail::AssetOperation>();
    operation->address = address;
    operation->type = &type;
    operation->read = read;
    operation->instantiation = instantiation;
    // Remembered apart from the reference, which reads null once the parent is destroyed. Without
    // the flag that would look like a request to build at the scene root.
    operation->hasParent = parent != nullptr;
    operation->parent = parent;
    // An operation asked for in frame 10 becomes due in the input step of frame 11, because the
    // test there is strictly earlier.
    operation->frame = _world.time().frameCount;
    operation->owner = this;
    _pending.push_back(operation);
    return operation;
}

void Assets::OnPollInput()
{
    // Completions may start, finish or release other operations: walk a snapshot of the ones due.
    const long long frame = _world.time().frameCount;
    std::vector<std::shared_ptr<Detail::AssetOperation>> due;
    for (const auto& operation : _pending)
        if (operation->frame < frame)
            due.push_back(operation);
    // Asked again for each one, as an earlier handler may have completed or released it.
    for (const auto& operation : due)
        if (operation->IsPending())
            Complete(*operation);
}

void Assets::Complete(Detail::AssetOperation& operation)
{
    // Takes over the pending list's share of ownership, which passes to the instance list if the
    // build succeeds.
    std::shared_ptr<Detail::AssetOperation> kept;
    std::erase_if(_pending, [&](const auto& pending) {
        if (pending.get() != &operation)
            return false;
        kept = pending;
        return true;
    });
    if (operation.instantiation) {
        Instantiate(operation);
        if (kept && operation.status == Detail::AssetOperation::Status::Succeeded) {
            ForgetGoneInstances();
            _instances.push_back(std::move(kept));
        }
    } else {
        Load(operation);
    }
    // Exactly once: the handlers are taken before they run.
    auto handlers = std::move(operation.handlers);
    operation.handlers.clear();
    for (const auto& handler : handlers) {
        // A handler may release the handle, and the remaining ones must then stay silent.
        if (operation.released)
            break;
        Detail::RunHandler(operation, handler);
    }
}

void Assets::Load(Detail::AssetOperation& operation)
{
    const AssetKey key{operation.address, std::type_index(*operation.type)};
    auto shared = _shared.find(key);
    // The first load makes the asset, from a registered builder if there is one, otherwise from a
    // file. A failure stores nothing, so a later load tries again.
    if (shared == _shared.end()) {
        std::shared_ptr<void> asset;
        std::string error;
        if (const auto* make = _catalogue.FindAsset(operation.address, *operation.type)) {
            try {
                asset = (*make)();
                if (!asset)
                    error = "its builder made nothing";
            } catch (const std::exception& exception) {
                error = std::string("its builder failed: ") + exception.what();
            }
        } else {
            asset = operation.read(operation.address, error);
        }
        if (!asset) {
            Fail(operation, "can't load '" + operation.address + "' as " + TypeName(*operation.type) + ": " + error);
            return;
        }
        // If the builder itself loaded the same key, emplace keeps that entry and its count, and
        // the asset made here is dropped.
        shared = _shared.emplace(key, SharedAsset{std::move(asset), 0}).first;
    }
    // Counts for new and shared assets alike: two loads of one address and type give 1, then 2.
    ++shared->second.references;
    operation.asset = shared->second.asset;
    operation.holdsReference = true;
    operation.status = Detail::AssetOperation::Status::Succeeded;
}

void Assets::Instantiate(Detail::AssetOperation& operation)
{
    const Template* source = _catalogue.FindTemplate(operation.address);
    if (!source || !source->build) {
        Fail(operation, "no template is registered under '" + operation.address + "'");
        return;
    }
    Transform* parent = operation.parent.get();
    // A parent already marked for destruction can still be reached through the reference, so both
    // cases are tested.
    if (operation.hasParent && (!parent || parent->gameObject()->IsDestroyRequested())) {
        // Building at the root instead would leave an orphan nobody releases.
        Fail(operation, "the parent of '" + operation.address + "' was destroyed before it was built");
        return;
    }
    GameObject* root = nullptr;
    try {
        root = source->build(parent);
    } catch (const std::exception& exception) {
        Fail(operation, "the template '" + operation.address + "' failed to build: " + exception.what());
        return;
    }
    if (!root) {
        Fail(operation, "the template '" + operation.address + "' built nothing");
        return;
    }
    // Set after the build, so the template's own flag decides, whatever state the builder left.
    root->SetActive(source->activeSelf);
    operation.instance = root;
    operation.status = Detail::AssetOperation::Status::Succeeded;
}

void Assets::Fail(Detail::AssetOperation& operation, const std::string& why)
{
    Log::Error("Assets: " + why);
    operation.status = Detail::AssetOperation::Status::Failed;
}

void Assets::Release(const std::shared_ptr<Detail::AssetOperation>& operation)
{
    if (!operation || operation->released) {
        Log::Warning("Assets: release of a handle that is not valid");
        return;
    }
    // Set first, since this flag is what makes Complete stop calling handlers and
    // ForgetGoneInstances drop the entry.
    operation->released = true;
    operation->handlers.clear();
    std::erase(_pending, operation);
    // Cleared once given back. At a count of 0 the asset stays in the map, ready for another load,
    // until UnloadUnusedAssets runs.
    if (operation->holdsReference) {
        auto shared = _shared.find(AssetKey{operation->address, std::type_index(*operation->type)});
        if (shared != _shared.end() && shared->second.references > 0)
            --shared->second.references;
        operation->holdsReference = false;
    }
    operation->asset.reset();
    if (GameObject* instance = operation->instance.get())
        Destroy(instance);
    operation->instance.Reset();
}

void Assets::ForgetGoneInstances()
{
    std::erase_if(_instances, [](const auto& built) { return built->released || !built->instance; });
}

bool Assets::ReleaseInstance(GameObject* instance)
{
    ForgetGoneInstances();
    // The null test keeps a null argument from matching an entry.
    auto built = std::find_if(_instances.begin(), _instances.end(),
                              [&](const auto& operation) { return instance && operation->instance.get() == instance; });
    if (built == _instances.end()) {
        Log::Warning("Assets: release of an instance no instantiation built",
                     instance ? instance->name() : std::string("null"));
        return false;
    }
    // Copied before the erase, as the list may hold the last share when the caller dropped the
    // handle.
    const std::shared_ptr<Detail::AssetOperation> operation = *built;
    _instances.erase(built);
    Release(operation);
    return true;
}

int Assets::UnloadUnusedAssets()
{
    // Drops the map's share. A caller still keeping the result pointer keeps that asset alive, but
    // the next load makes a new one.
    return static_cast<int>(std::erase_if(_shared, [](const auto& entry) { return entry.second.references <= 0; }));
}

bool Assets::IsLoaded(std::string_view address) const
{
    // True for any type under the address, even at a count of 0.
    return std::any_of(_shared.begin(), _shared.end(), [&](const auto& entry) { return entry.first.first == address; });
}

int Assets::ReferenceCount(std::string_view address) const
{
    // Sums over types: a texture held twice and a sprite held once under one address give 3.
    int references = 0;
    for (const auto& [key, shared] : _shared)
        if (key.first == address)
            references += shared.references;
    return references;
}

} // namespace Engine
