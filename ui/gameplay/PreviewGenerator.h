#pragma once
// Renders small square pictures of 3D assets on demand, shares each among its holders by
// reference count and keeps rendered pictures as PNG files (PreviewsStorageCache), so a
// picture is drawn once per installed version. The renderer (a PreviewGeneratorController with
// its own camera and light) is brought in the first time a request is neither in memory nor on
// disk, and draws one request at a time.
#include "engine/assets/AssetHandle.h"
#include "engine/core/Component.h"
#include "engine/di/Injectable.h"
#include "engine/render/Texture2D.h"
#include "engine/routines/Routine.h"
#include "ui/gameplay/PreviewGenerationHandle.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace UI {

class PreviewGeneratorController;

class PreviewGenerator : public Engine::Component {
public:
    static constexpr const char* CacheFolder = "previews";
    // The template of the renderer's rig, brought in on first need.
    static constexpr const char* SceneAddress = "PreviewScene";

    static std::string CachePath();

    std::shared_ptr<PreviewGenerationHandle> Generate(const PreviewOrder& order);
    // Gives one request back; at the last one the picture goes and pending requests of the id
    // complete empty.
    void Release(const std::string& combinedId);
    void Release(const std::shared_ptr<Engine::Texture2D>& texture);
    // Deletes every file of the cache folder.
    void PurgeCache();
    void RegisterController(PreviewGeneratorController* controller);
    void LoadScene();
    // One line per held picture: "{id}: texture {True|False} count: {n}".
    std::string Print() const;

    void Update() override;
    void OnDestroy() override;

    // -- what it holds (tests, diagnostics)
    int Count(const std::string& combinedId) const;
    std::shared_ptr<Engine::Texture2D> TextureOf(const std::string& combinedId) const;
    size_t QueueSize() const { return _queue.size(); }
    PreviewGeneratorController* Controller() const { return _previewGeneratorController.get(); }

private:
    struct ManagedTexture {
        std::shared_ptr<Engine::Texture2D> Texture;
        int Count = 0;
    };

    Engine::Routine Co_Generate(std::shared_ptr<PreviewGenerationHandle> handle);
    Engine::Routine Co_LoadScene();
    void HandleRendered(const std::shared_ptr<PreviewGenerationHandle>& handle);
    void Leave(std::vector<std::shared_ptr<PreviewGenerationHandle>>& list, const PreviewGenerationHandle* handle);

    std::vector<std::shared_ptr<PreviewGenerationHandle>> _queue;
    std::vector<std::shared_ptr<PreviewGenerationHandle>> _activeHandles;
    std::map<std::string, ManagedTexture, std::less<>> _managedTextures;
    Engine::Ref<PreviewGeneratorController> _previewGeneratorController;
    bool _loadingScene = false;
    Engine::AssetHandle<Engine::GameObject> _sceneHandle;
};

} // namespace UI
