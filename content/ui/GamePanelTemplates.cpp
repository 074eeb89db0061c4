/*
 * Registers the hub and detailing panels that share a plain card look. Registration wraps a
 * builder into a template and pairs it with the panel class's type name; Screen supplies a ready
 * builder with a title and a close button, and BuildNewToolsSetUnlockedPanel is the one custom
 * layout.
 */
#include "content/ui/GamePanelTemplates.h"

#include "content/ui/PanelWidgets.h"
#include "core/ui/CollectionsPanel.h"
#include "engine/core/TypeName.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiBuild.h"
#include "ui/gameplay/NewToolsSetUnlockedPanel.h"
#include "ui/gameplay/PremiumShopPanel.h"
#include "ui/gameplay/ToolsPanel.h"
#include "ui/gameplay/ToolsSkinsPanel.h"
#include "ui/hub/ContractsPanel.h"
#include "ui/hub/StudioPanel.h"

#include <string>

namespace Content {

using namespace Engine::UiBuild;
using Engine::Color;
using Engine::Vector2;
using PanelWidgets::Localize;
using PanelWidgets::MakeButton;
using PanelWidgets::MakeKeyButton;

namespace {

// Button colours of this file; they are separate from the hub's palette.
const Color Green(0.2f, 0.68f, 0.36f, 1.0f);
const Color Purple(0.56f, 0.32f, 0.86f, 1.0f);
const Color Grey(0.3f, 0.32f, 0.38f, 1.0f);

// The name and builder are captured by value, because the template's function runs after this call
// has returned. The root is created inactive and returned that way, so the builder can finish its
// parts before the panel wakes.
template <typename TPanel, typename Build>
UI::ManagedPanelRegistrationData Registration(const std::string& name, Build build)
{
    return {Engine::Template(
                [name, build](Engine::Transform* parent) {
                    Engine::GameObject* root = Node(name, parent, false);
                    Rect(root)->Stretch();
                    build(root->transform(), root->AddComponent<TPanel>());
                    return root;
                },
                true, name),
            Engine::TypeName<TPanel>()};
}

// A screen whose content joins later: its title and a close button.
template <typename TPanel>
UI::ManagedPanelRegistrationData Screen(const std::string& name, const std::string& titleKey)
{
    // The title key is copied into the builder for the same reason: it is read when the panel is
    // created.
    return Registration<TPanel>(name, [titleKey](Engine::Transform* root, TPanel* panel) {
        PanelWidgets::Dim(root, 0.75f);
        Engine::UiImage* card = PanelWidgets::Card("Card", root, {900.0f, 1200.0f});
        Engine::Label* heading = Localize(Text("Title", card->transform(), "", 72.0f), titleKey);
        Place(heading->gameObject(), {0.5f, 1.0f}, {820.0f, 140.0f}, {0.0f, -110.0f});
        Engine::Button* close = MakeKeyButton("CloseButton", card->transform(), "button_close", Grey, {0.5f, 0.0f}, {360.0f, 120.0f}, {0.0f, 120.0f});
        // The click handler holds a checked reference, not the raw panel pointer, so a click after
        // the panel is destroyed does nothing.
        Engine::Ref<TPanel> self(panel);
        close->onClick().Add([self] {
            if (self) self->Hide();
        });
    });
}

void BuildNewToolsSetUnlockedPanel(Engine::Transform* root, UI::NewToolsSetUnlockedPanel* panel)
{
    PanelWidgets::Dim(root);
    Engine::UiImage* card = PanelWidgets::Card("Card", root, {900.0f, 700.0f});
    Engine::Label* title = Text("Title", card->transform(), "", 60.0f);
    Place(title->gameObject(), {0.5f, 1.0f}, {840.0f, 200.0f}, {0.0f, -200.0f});
    // The title starts empty and is handed to the panel, which supplies the text; the button's
    // caption comes from its key.
    panel->SetParts(title, MakeKeyButton("ContinueButton", card->transform(), "button_continue", Green, {0.5f, 0.0f}, {420.0f, 130.0f}, {0.0f, 130.0f}));
}

} // namespace

std::vector<UI::ManagedPanelRegistrationData> GamePanelTemplates()
{
    return {
        Registration<UI::NewToolsSetUnlockedPanel>("NewToolsSetUnlockedPanel", BuildNewToolsSetUnlockedPanel),
        Screen<UI::ContractsPanel>("ContractsPanel", "contracts_title"),
        Screen<UI::StudioPanel>("StudioPanel", "hub_tab_studio"),
        Screen<UI::ToolsPanel>("ToolsPanel", "hub_tab_tools"),
        Screen<UI::ToolsSkinsPanel>("ToolsSkinsPanel", "tool_skins_title"),
        Screen<UI::CollectionsPanel>("CollectionsPanel", "collections_title"),
        Screen<UI::PremiumShopPanel>("PremiumShopPanel", "shop_title"),
    };
}

} // namespace Content
