#pragma once
// Builds the visual model of one tool skin: the tool kind's shape (or its variant's) in the
// skin's look, with its moving parts and particle effects wired into the kind's model class.
// Every model points its working end along +Z, the direction it is pushed into the surface,
// with that end near the origin. The meshes of a (kind, variant) are made once and shared.
#include "content/tools/ToolLooks.h"
#include "detailing/tools/EDetailingTool.h"
#include "detailing/tools/ESkinVariantKey.h"

#include <memory>

namespace Engine {
class GameObject;
class Material;
class Transform;
} // namespace Engine

namespace Content::Tools {

class ToolModelBuilder {
public:
    // The model under parent, its root inactive (a template's contract).
    static Engine::GameObject* Build(Detailing::Tools::EDetailingTool tool, Detailing::Tools::ESkinVariantKey variant,
                                     const ToolLook& look, Engine::Transform* parent);
};

} // namespace Content::Tools
