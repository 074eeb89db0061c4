/*
 * Serves picture requests in three stages: the map of shared textures, then the disk cache, then
 * the renderer. A request's handle sits in _activeHandles during the lookups and moves to _queue
 * when it has to be drawn. Update feeds the queue to the controller one handle at a time, and
 * HandleRendered stores what comes back. The map counts requests by combined id, so each Generate
 * has to be paired with one Release. Requesters follow progress through the handle they share with
 * these lists.
 */
#include "ui/gameplay/PreviewGenerator.h"

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "ui/gameplay/PreviewGeneratorController.h"
#include "ui/gameplay/PreviewsStorageCache.h"

#include <algorithm>

namespace UI {

std::string PreviewGenerator::CachePath() { return PreviewsStorageCache::Path(); }

// The map entry is made before there is a texture, so a request can be counted and released while
// it is still pending. Two requests for one id give a count of 2; the first Release leaves 1 and
// keeps the picture.
std::shared_ptr<PreviewGenerationHandle> PreviewGenerator::Generate(const PreviewOrder& order)
{
    auto handle = std::make_shared<PreviewGenerationHandle>();
    handle->Order = order;
    const std::string id = order.CombinedId();
    if (auto it = _managedTextures.find(id); it != _managedTextures.end()) {
        Engine::Log::Info("Increase texture " + id + ", count: " + std::to_string(it->second.Count));
        ++it->second.Count;
    } else {
        _managedTextures.emplace(id, ManagedTexture{nullptr, 1});
        Engine::Log::Info("Pushing managed texture " + id + ", count: 1");
    }
    // Listed before its routine runs: a memory or disk hit ends inside this call.
    _activeHandles.push_back(handle);
    StartRoutine(Co_Generate(handle));
    return handle;
}

void PreviewGenerator::Leave(std::vector<std::shared_ptr<PreviewGenerationHandle>>& list, const PreviewGenerationHandle* handle)
{
    list.erase(std::remove_if(list.begin(), list.end(), [handle](const auto& h) { return h.get() == handle; }), list.end());
}

Engine::Routine PreviewGenerator::Co_Generate(std::shared_ptr<PreviewGenerationHandle> handle)
{
    const std::string id = handle->Order.CombinedId();
    if (auto it = _managedTextures.find(id); it != _managedTextures.end() && it->second.Texture) {
        handle->Result = it->second.Texture;
        handle->Completed = true;
        Leave(_activeHandles, handle.get());
        co_return;
    }
    GetCachedPreviewHandle cached = PreviewsStorageCache::Get(id);
    Engine::WaitUntil read([&cached] { return cached.Completed; });
    co_await read;
    if (handle->Completed) co_return; // released meanwhile
    if (cached.Result) {
        handle->Result = cached.Result;
        handle->Completed = true;
        Leave(_activeHandles, handle.get());
        // Later requests for the id now end at the map lookup above without reading the file.
        if (auto it = _managedTextures.find(id); it != _managedTextures.end()) it->second.Texture = cached.Result;
        co_return;
    }
    // The handle is queued even while the renderer is still loading; Update leaves the queue alone
    // until a controller is registered. It joins the queue before it leaves the active list, so
    // Release can find it in one of them.
    if (!_previewGeneratorController) LoadScene();
    _queue.push_back(handle);
    Leave(_activeHandles, handle.get());
}

void PreviewGenerator::Update()
{
    if (!_previewGeneratorController || _queue.empty() || _previewGeneratorController->IsBusy()) return;
    std::shared_ptr<PreviewGenerationHandle> next = _queue.front();
    // Once taken off, the handle is in neither list, so a Release during drawing works by removing
    // the map entry, which HandleRendered then misses.
    _queue.erase(_queue.begin());
    Engine::Ref<PreviewGenerator> self(this);
    _previewGeneratorController->Generate(next, [self](const std::shared_ptr<PreviewGenerationHandle>& done) {
        if (self) self->HandleRendered(done);
    });
}

void PreviewGenerator::HandleRendered(const std::shared_ptr<PreviewGenerationHandle>& handle)
{
    const std::string id = handle->Order.CombinedId();
    if (handle->Completed && handle->Result) {
        // Saved before the map is checked, so a picture released while it was drawn can still be
        // found on disk next time. DisableCaching skips the file; the picture is still shared
        // through the map.
        if (!handle->Order.DisableCaching) PreviewsStorageCache::Save(id, *handle->Result);
        if (auto it = _managedTextures.find(id); it != _managedTextures.end()) {
            it->second.Texture = handle->Result;
            return;
        }
    }
    // Released while it was drawn, or nothing was drawn.
    handle->Result.reset();
}

void PreviewGenerator::Release(const std::string& combinedId)
{
    auto it = combinedId.empty() ? _managedTextures.end() : _managedTextures.find(combinedId);
    if (it == _managedTextures.end()) return;
    if (--it->second.Count > 0) return;
    it->second.Texture.reset();
    // Walked from the back, because erasing then shifts only entries that were already visited.
    for (size_t i = _activeHandles.size(); i-- > 0;) {
        std::shared_ptr<PreviewGenerationHandle> handle = _activeHandles[i];
        if (handle->Order.CombinedId() != combinedId) continue;
        handle->Completed = true;
        _activeHandles.erase(_activeHandles.begin() + static_cast<std::ptrdiff_t>(i));
    }
    for (size_t i = _queue.size(); i-- > 0;) {
        if (_queue[i]->Order.CombinedId() != combinedId) continue;
        _queue[i]->Completed = true;
        _queue.erase(_queue.begin() + static_cast<std::ptrdiff_t>(i));
    }
    _managedTextures.erase(it);
}

void PreviewGenerator::Release(const std::shared_ptr<Engine::Texture2D>& texture)
{
    if (!texture) {
        Engine::Log::Error("Cannot release null texture");
        return;
    }
    // Works because both the renderer and the disk cache name their textures with the combined id.
    Release(texture->name());
}

void PreviewGenerator::PurgeCache() { PreviewsStorageCache::Purge(); }

void PreviewGenerator::RegisterController(PreviewGeneratorController* controller) { _previewGeneratorController = controller; }

void PreviewGenerator::LoadScene()
{
    // Several requests can reach this before the rig arrives; the flag makes them share one load.
    if (_loadingScene) return;
    _loadingScene = true;
    StartRoutine(Co_LoadScene());
}

Engine::Routine PreviewGenerator::Co_LoadScene()
{
    _sceneHandle = Engine::Assets::Of(*world()).InstantiateAsync(SceneAddress, transform());
    Engine::AssetHandle<Engine::GameObject> scene = _sceneHandle;
    Engine::WaitUntil loaded([scene] { return scene.IsDone(); });
    co_await loaded;
    if (Engine::GameObject* rig = scene.Result())
        if (auto* controller = rig->GetComponentInChildren<PreviewGeneratorController>(true)) {
            controller->SetPreviewGenerator(this);
            RegisterController(controller);
        }
    if (!_previewGeneratorController) Engine::Log::Error(std::string("The preview renderer could not be made from ") + SceneAddress);
    co_await Engine::NextFrame();
    // Cleared after a failure too, so the next request that needs drawing tries the load again.
    _loadingScene = false;
}

std::string PreviewGenerator::Print() const
{
    std::string text;
    for (const auto& [id, entry] : _managedTextures) {
        if (!text.empty()) text += "\n";
        text += id + ": texture " + (entry.Texture ? "True" : "False") + " count: " + std::to_string(entry.Count);
    }
    Engine::Log::Info(text);
    return text;
}

int PreviewGenerator::Count(const std::string& combinedId) const
{
    auto it = _managedTextures.find(combinedId);
    return it == _managedTextures.end() ? 0 : it->second.Count;
}

std::shared_ptr<Engine::Texture2D> PreviewGenerator::TextureOf(const std::string& combinedId) const
{
    auto it = _managedTextures.find(combinedId);
    return it == _managedTextures.end() ? nullptr : it->second.Texture;
}

void PreviewGenerator::OnDestroy()
{
    // Only the generator's shares go; a requester holding its handle keeps the picture.
    _queue.clear();
    _activeHandles.clear();
    _managedTextures.clear();
}

} // namespace UI
