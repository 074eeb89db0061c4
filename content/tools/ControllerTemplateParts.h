#pragma once
// Pieces the templates of tools with controllers of their own are made of: the controller's
// inactive object with its settings and sounds, the start settings, and a painter under it.
#include "content/audio/ToolSfxTemplates.h"
#include "detailing/tools/ADetailingTool.h"
#include "detailing/tools/EToolController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Template.h"
#include "engine/paint/SpherePainter.h"

#include <functional>

namespace Content::Tools {

// The controller's object, inactive, with its settings; `dress` sets up the controller.
template <typename TTool>
Engine::Template ControllerTemplate(Detailing::Tools::EToolController controller, Detailing::Tools::ADetailingTool::ToolSettings settings,
                                    std::function<void(TTool&)> dress)
{
    return Engine::Template(
        [controller, settings, dress](Engine::Transform* parent) {
            Engine::GameObject* object = Engine::GameObject::Create(Detailing::Tools::ToString(controller), parent, false);
            auto* tool = object->AddComponent<TTool>();
            tool->SetSettings(settings);
            dress(*tool);
            Audio::AddToolSfx(*object, controller);
            return object;
        },
        true, "tools/controllers/" + Detailing::Tools::ToString(controller));
}

inline Detailing::Tools::ADetailingTool::ToolSettings ControllerSettings(
    Detailing::Tools::EDetailingTool kind, Engine::Vector3 offset, bool keepAtStart,
    Detailing::Tools::ESkinVariantKey variant = Detailing::Tools::ESkinVariantKey::Default)
{
    Detailing::Tools::ADetailingTool::ToolSettings settings;
    settings.DetailingTool = kind;
    settings.SkinVariantKey = variant;
    settings.InitialOffsetFromCamera = offset;
    settings.KeepAtInitialPositionOnEnable = keepAtStart;
    return settings;
}

// A painter that replaces the channels with `paint`, at full opacity.
inline Engine::SpherePainter* ControllerPainter(Engine::GameObject& tool, const Engine::Color& paint, const Engine::Vector4& channels)
{
    auto* sphere = Engine::GameObject::Create("Painter", tool.transform())->AddComponent<Engine::SpherePainter>();
    sphere->SetColor(paint);
    sphere->SetOpacity(1.0f);
    sphere->SetBlendMode(Engine::BlendMode::Replace, channels);
    return sphere;
}

} // namespace Content::Tools
