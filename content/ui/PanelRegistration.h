#pragma once
// Registers a code-made panel under the full name of its class: a stretched root carrying the
// panel, built by the function given; a fading panel may get its canvas group here.
#include "core/ui/CanvasGroupFadeInOutPanel.h"
#include "core/ui/PanelState.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeName.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiBuild.h"

#include <string>
#include <type_traits>

namespace Content {

template <typename TPanel, typename Build>
UI::ManagedPanelRegistrationData PanelRegistration(const std::string& name, Build build, bool fades)
{
    return {Engine::Template(
                [name, build, fades](Engine::Transform* parent) {
                    Engine::GameObject* root = Engine::UiBuild::Node(name, parent, false);
                    Engine::UiBuild::Rect(root)->Stretch();
                    TPanel* panel = root->template AddComponent<TPanel>();
                    if constexpr (std::is_base_of_v<UI::CanvasGroupFadeInOutPanel, TPanel>)
                        if (fades) panel->SetCanvasGroup(root->template AddComponent<Engine::CanvasGroup>());
                    build(root->transform(), panel);
                    return root;
                },
                true, name),
            Engine::TypeName<TPanel>()};
}

} // namespace Content
