#pragma once
// Turns a tool skin's id into a preview request, hands the picture to a callback and gives it
// back on Release. The pictures go through the disk cache.
#include "engine/di/Injectable.h"
#include "engine/render/Texture2D.h"
#include "ui/gameplay/PreviewOrder.h"

#include <functional>
#include <memory>
#include <string>

namespace Core::Routines {
class RoutinesManager;
} // namespace Core::Routines
namespace Detailing::Tools {
class ToolsSkinsRegistry;
struct ToolSkinDefinition;
} // namespace Detailing::Tools

namespace UI {

class PreviewGenerator;

class ToolSkinPreviewsManager : public Engine::IInjectable {
public:
    using Callback = std::function<void(const std::shared_ptr<Engine::Texture2D>&)>;
    static constexpr int Size = 256;

    void Inject(Engine::DiContainer& container) override;
    void Construct(PreviewGenerator* generator, const Detailing::Tools::ToolsSkinsRegistry* registry)
    {
        _previewGenerator = generator;
        _toolsSkinsRegistry = registry;
    }

    static PreviewOrder OrderOf(const Detailing::Tools::ToolSkinDefinition& skin);
    // An unknown skin is answered at once with a plain white picture (logged).
    void Get(const std::string& skinId, Callback callback);
    void Release(const std::string& skinId);

private:
    PreviewGenerator* _previewGenerator = nullptr;
    const Detailing::Tools::ToolsSkinsRegistry* _toolsSkinsRegistry = nullptr;
};

} // namespace UI
