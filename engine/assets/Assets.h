#pragma once
// Content by address. Loads and instantiations complete in the input step of the next frame
// (or at once through WaitForCompletion). Loads of one address and type share one asset with a
// reference count: each handle that succeeded holds one reference until it is released, and
// UnloadUnusedAssets drops the assets no handle holds. An address that names nothing fails its
// handle with a logged error, so callers get a failure rather than a wait without end.
#include "engine/assets/AssetCatalogue.h"
#include "engine/assets/AssetHandle.h"
#include "engine/assets/AssetReader.h"
#include "engine/core/WorldSystem.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Engine {

class Transform;
class World;

class Assets : public IWorldSystem {
public:
    // The world's asset system, made on first use.
    static Assets& Of(World& world);

    explicit Assets(World& world) : _world(world) {}
    ~Assets() override;
    Assets(const Assets&) = delete;
    Assets& operator=(const Assets&) = delete;

    AssetCatalogue& catalogue() { return _catalogue; }

    // -- loading
    template <typename T>
    AssetHandle<T> LoadAsync(const std::string& address)
    {
        static_assert(!std::is_same_v<T, GameObject>, "objects come from InstantiateAsync");
        return AssetHandle<T>(Begin(address, typeid(T), &ReadAs<T>, false, nullptr));
    }
    // Builds the template registered under address as a child of parent (at the scene root
    // without one), placed as the template places it locally. Fails when the parent is
    // destroyed before the instance is built.
    AssetHandle<GameObject> InstantiateAsync(const std::string& address, Transform* parent = nullptr)
    {
        return AssetHandle<GameObject>(Begin(address, typeid(GameObject), nullptr, true, parent));
    }

    // -- releasing
    // A pending handle is cancelled (its handlers never run); a finished load gives back its
    // reference; an instantiation destroys its instance (at the end of the frame).
    template <typename T>
    void Release(const AssetHandle<T>& handle)
    {
        Release(handle.operation());
    }
    // Releases the instantiation that built `instance`, as releasing its handle would (the
    // instance is destroyed at the end of the frame), for callers that kept only the object.
    // False, with a warning and nothing destroyed, for an object no live instantiation built.
    bool ReleaseInstance(GameObject* instance);
    // Drops every shared asset no handle holds; returns how many went.
    int UnloadUnusedAssets();

    // -- what is held (tests, diagnostics)
    bool IsLoaded(std::string_view address) const;
    int ReferenceCount(std::string_view address) const;

    void OnPollInput() override;

private:
    friend void Detail::CompleteNow(Detail::AssetOperation& operation);
    using AssetKey = std::pair<std::string, std::type_index>;
    struct SharedAsset {
        std::shared_ptr<void> asset;
        int references = 0;
    };

    template <typename T>
    static std::shared_ptr<void> ReadAs(const std::string& address, std::string& error)
    {
        return AssetReader<T>::Read(address, error);
    }

    std::shared_ptr<Detail::AssetOperation> Begin(const std::string& address, const std::type_info& type,
                                                  Detail::AssetOperation::Reader read, bool instantiation, Transform* parent);
    void Complete(Detail::AssetOperation& operation);
    void Load(Detail::AssetOperation& operation);
    void Instantiate(Detail::AssetOperation& operation);
    void Fail(Detail::AssetOperation& operation, const std::string& why);
    void Release(const std::shared_ptr<Detail::AssetOperation>& operation);
    void ForgetGoneInstances();

    World& _world;
    AssetCatalogue _catalogue;
    std::map<AssetKey, SharedAsset> _shared;
    std::vector<std::shared_ptr<Detail::AssetOperation>> _pending;
    // Instantiations whose instance may still live, kept even when the caller dropped the
    // handle, so ReleaseInstance finds them.
    std::vector<std::shared_ptr<Detail::AssetOperation>> _instances;
};

} // namespace Engine
