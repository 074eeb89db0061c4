#include "content/tools/WheelToolTemplates.h"

#include "content/audio/ToolSfxTemplates.h"
#include "content/tools/ToolEffects.h"
#include "detailing/tools/ToolConstVibration.h"
#include "detailing/tools/WheelRimBrush.h"
#include "detailing/tools/WheelRimFenderBrush.h"
#include "detailing/tools/WheelRimHolesBrush.h"
#include "detailing/tools/WheelRimSpray.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/paint/SpherePainter.h"
#include "engine/particles/ParticleSystem.h"

namespace Content::Tools {

namespace {

using namespace Detailing::Tools;
using Engine::Quaternion;
using Engine::Vector3;

// The look of one wheel controller and what it carries besides it.
struct WheelTool {
    EToolController Controller;
    EDetailingTool Kind;
    ESkinVariantKey Variant;
    Vector3 RestOffset;
    std::function<void(Engine::GameObject&)> Dress;
};

Engine::Template Build(WheelTool authored, std::function<ADetailingTool*(Engine::GameObject&)> add)
{
    return Engine::Template(
        [authored, add](Engine::Transform* parent) {
            Engine::GameObject* object = Engine::GameObject::Create(ToString(authored.Controller), parent, false);
            ADetailingTool* tool = add(*object);
            ADetailingTool::ToolSettings settings;
            settings.DetailingTool = authored.Kind;
            settings.SkinVariantKey = authored.Variant;
            settings.InitialOffsetFromCamera = authored.RestOffset;
            settings.KeepAtInitialPositionOnEnable = true;
            tool->SetSettings(settings);
            authored.Dress(*object);
            Audio::AddToolSfx(*object, authored.Controller);
            return object;
        },
        true, "tools/controllers/" + ToString(authored.Controller));
}

template <typename TTool>
std::function<ADetailingTool*(Engine::GameObject&)> Add()
{
    return [](Engine::GameObject& object) -> ADetailingTool* { return object.AddComponent<TTool>(); };
}

// The brush's dip into a hole: in, a twist back and forth, and out a little.
Engine::AnimationClip CleanHoleClip()
{
    return Engine::AnimationClip("CleanHole", {{0.0f, {0.0f, 0.0f, -0.08f}, Quaternion::identity()},
                                               {0.3f, {0.0f, 0.0f, 0.06f}, Quaternion::Euler(0.0f, 0.0f, 40.0f)},
                                               {0.6f, {0.0f, 0.0f, 0.1f}, Quaternion::Euler(0.0f, 0.0f, -40.0f)},
                                               {1.0f, {0.0f, 0.0f, 0.12f}, Quaternion::identity()}});
}

void DressFenderBrush(Engine::GameObject& object)
{
    object.GetComponent<WheelRimFenderBrush>()->_brushParticleSystem = ToolEffects::Suds(object.transform());
}

void DressHolesBrush(Engine::GameObject& object)
{
    auto* tool = object.GetComponent<WheelRimHolesBrush>();
    Engine::GameObject* brush = Engine::GameObject::Create("Brush", object.transform());
    Engine::GameObject* skinParent = Engine::GameObject::Create("BrushParent", brush->transform());
    tool->_brush = brush->transform();
    tool->_brushParent = skinParent->transform();
    tool->_cleanHoleAnimationClip = CleanHoleClip();
    tool->_brushParticleSystem = ToolEffects::Suds(brush->transform());
    // The rim's mud mask is clean where it is black.
    auto* painter = Engine::GameObject::Create("Painter", object.transform())->AddComponent<Engine::SpherePainter>();
    painter->SetColor(Engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
    painter->SetOpacity(1.0f);
    painter->SetBlendMode(Engine::BlendMode::Replace, Engine::Vector4(1.0f, 0.0f, 0.0f, 0.0f));
    tool->_paintSphere = painter;
}

void DressRimBrush(Engine::GameObject& object)
{
    auto* tool = object.GetComponent<WheelRimBrush>();
    tool->_brushParticleSystem = ToolEffects::Suds(object.transform());
    tool->_toolConstVibration = object.AddComponent<ToolConstVibration>();
}

} // namespace

std::vector<ToolsManager::ControllerInfo> WheelToolTemplates::All()
{
    const Vector3 rest{0.18f, -0.22f, 0.7f};
    return {
        {EToolController::WheelRimFenderBrush,
         Build({EToolController::WheelRimFenderBrush, EDetailingTool::Brush, ESkinVariantKey::Default, rest, DressFenderBrush},
               Add<WheelRimFenderBrush>())},
        {EToolController::WheelRimHolesBrush,
         Build({EToolController::WheelRimHolesBrush, EDetailingTool::Brush, ESkinVariantKey::BrushWoolie, rest, DressHolesBrush},
               Add<WheelRimHolesBrush>())},
        {EToolController::WheelRimSpray,
         Build({EToolController::WheelRimSpray, EDetailingTool::Spray, ESkinVariantKey::Default, rest, [](Engine::GameObject&) {}},
               Add<WheelRimSpray>())},
        {EToolController::WheelRimBrush,
         Build({EToolController::WheelRimBrush, EDetailingTool::Brush, ESkinVariantKey::ScrubBrush, rest, DressRimBrush},
               Add<WheelRimBrush>())},
    };
}

} // namespace Content::Tools
