#pragma once
// What content registers by address: templates (object-tree builders), code-made assets
// (generated art, data built in code) and scenes. Assets that are files under content/ need no
// entry: the asset system reads those by type (AssetReader). A later registration under the
// same address replaces the earlier one.
#include "engine/di/Template.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

namespace Engine {

class Scene;

// Fills the scene being loaded (it is the active scene while this runs). It may start the
// scene itself, through a container that injects it first; otherwise the loader starts it.
// Throws when the scene cannot be built.
using SceneBuilder = std::function<void(Scene& scene)>;

class AssetCatalogue {
public:
    using AssetMaker = std::function<std::shared_ptr<void>()>;

    // -- registration
    void AddTemplate(const std::string& address, Template source);
    template <typename T>
    void AddAsset(const std::string& address, std::function<std::shared_ptr<T>()> make)
    {
        _assets.insert_or_assign(AssetKey{address, typeid(T)}, [make = std::move(make)]() -> std::shared_ptr<void> { return make(); });
    }
    void AddScene(const std::string& address, SceneBuilder build);

    // -- look-up: null when nothing is registered under the address
    const Template* FindTemplate(std::string_view address) const;
    const AssetMaker* FindAsset(std::string_view address, std::type_index type) const;
    const SceneBuilder* FindScene(std::string_view address) const;

private:
    using AssetKey = std::pair<std::string, std::type_index>;

    std::map<std::string, Template, std::less<>> _templates;
    std::map<AssetKey, AssetMaker> _assets;
    std::map<std::string, SceneBuilder, std::less<>> _scenes;
};

} // namespace Engine
