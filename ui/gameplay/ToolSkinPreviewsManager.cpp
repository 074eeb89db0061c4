/*
 * Gets the preview texture for a tool skin id: the registry finds the skin, OrderOf describes the
 * picture, and the generator's request is delivered to the callback. Inject must run before Get or
 * Release can reach the generator.
 */
#include "ui/gameplay/ToolSkinPreviewsManager.h"

#include "detailing/tools/ToolSkinDefinition.h"
#include "detailing/tools/ToolsSkinsRegistry.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "ui/gameplay/PreviewGenerator.h"
#include "ui/gameplay/PreviewRequest.h"

namespace UI {

void ToolSkinPreviewsManager::Inject(Engine::DiContainer& container)
{
    _previewGenerator = container.Resolve<PreviewGenerator>();
    _toolsSkinsRegistry = container.Resolve<Detailing::Tools::ToolsSkinsRegistry>();
}

PreviewOrder ToolSkinPreviewsManager::OrderOf(const Detailing::Tools::ToolSkinDefinition& skin)
{
    PreviewOrder order;
    // Release builds its id from the same prefix and Size, so a change to either here must be made
    // there too.
    order.Id = "tool_" + skin.Id;
    order.Width = Size;
    order.Height = Size;
    order.Asset = skin.VisualsAsset;
    order.DisableCaching = false;
    return order;
}

void ToolSkinPreviewsManager::Get(const std::string& skinId, Callback callback)
{
    const Detailing::Tools::ToolSkinDefinition* skin = _toolsSkinsRegistry ? _toolsSkinsRegistry->TryGet(skinId) : nullptr;
    if (!skin) {
        Engine::Log::Error("Couldn't find tool skin with given id: " + skinId);
        // Built on the first failed lookup and shared by later ones, so a receiver that drew on it
        // would change it for the others.
        static const std::shared_ptr<Engine::Texture2D> white = [] {
            auto texture = std::make_shared<Engine::Texture2D>(4, 4);
            texture->SetName("White");
            for (int y = 0; y < 4; ++y)
                for (int x = 0; x < 4; ++x) texture->SetPixel(x, y, Engine::Color::white());
            texture->Apply();
            return texture;
        }();
        // On this path the callback runs before Get returns, so the caller must be ready for it by
        // then.
        if (callback) callback(white);
        return;
    }
    PreviewRequest::Deliver(*_previewGenerator, _previewGenerator->Generate(OrderOf(*skin)), std::move(callback));
}

void ToolSkinPreviewsManager::Release(const std::string& skinId)
{
    _previewGenerator->Release(PreviewOrder::GenerateId("tool_" + skinId, Size, Size));
}

} // namespace UI
