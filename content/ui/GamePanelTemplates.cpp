#include "content/ui/GamePanelTemplates.h"

#include "content/ui/PanelWidgets.h"
#include "core/ui/CollectionsPanel.h"
#include "engine/core/TypeName.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiBuild.h"
#include "ui/gameplay/DetailingPanel.h"
#include "ui/gameplay/NewToolsSetUnlockedPanel.h"
#include "ui/gameplay/NextPreviousButtonsPanel.h"
#include "ui/gameplay/SkipStagePanel.h"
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

const Color Green(0.2f, 0.68f, 0.36f, 1.0f);
const Color Purple(0.56f, 0.32f, 0.86f, 1.0f);
const Color Grey(0.3f, 0.32f, 0.38f, 1.0f);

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
    return Registration<TPanel>(name, [titleKey](Engine::Transform* root, TPanel* panel) {
        PanelWidgets::Dim(root, 0.75f);
        Engine::UiImage* card = PanelWidgets::Card("Card", root, {900.0f, 1200.0f});
        Engine::Label* heading = Localize(Text("Title", card->transform(), "", 72.0f), titleKey);
        Place(heading->gameObject(), {0.5f, 1.0f}, {820.0f, 140.0f}, {0.0f, -110.0f});
        Engine::Button* close = MakeKeyButton("CloseButton", card->transform(), "button_close", Grey, {0.5f, 0.0f}, {360.0f, 120.0f}, {0.0f, 120.0f});
        Engine::Ref<TPanel> self(panel);
        close->onClick().Add([self] {
            if (self) self->Hide();
        });
    });
}

void BuildDetailingPanel(Engine::Transform* root, UI::DetailingPanel* panel)
{
    Engine::UiImage* bar = Box("Bar", root, Color(0.08f, 0.09f, 0.12f, 0.85f));
    Place(bar->gameObject(), {0.5f, 1.0f}, {1080.0f, 250.0f}, {0.0f, -290.0f});
    Engine::GameObject* strip = Placed("StageStrip", bar->transform(), {0.5f, 0.5f}, {1040.0f, 110.0f}, {0.0f, 40.0f});
    Engine::UiImage* track = Box("ProgressTrack", bar->transform(), Color(0.2f, 0.21f, 0.26f, 1.0f));
    Place(track->gameObject(), {0.5f, 0.0f}, {760.0f, 34.0f}, {0.0f, 50.0f});
    Engine::UiImage* fill = Box("ProgressFill", track->transform(), Color(0.3f, 0.82f, 0.95f, 1.0f));
    fill->rectTransform()->Stretch();
    fill->SetType(Engine::UiImage::Type::Filled);
    fill->SetFillAmount(0.0f);
    UI::DetailingPanel::Parts parts;
    parts.StageStrip = strip->transform();
    parts.ProgressFill = fill;
    parts.BackButton = MakeButton("BackButton", bar->transform(), "<", Grey, {0.0f, 0.0f}, {110.0f, 80.0f}, {80.0f, 50.0f}, 56.0f);
    parts.ChangeToolsButton =
        MakeKeyButton("ChangeToolsButton", bar->transform(), "hub_tab_tools", Purple, {1.0f, 0.0f}, {150.0f, 80.0f}, {-100.0f, 50.0f}, 36.0f);
    panel->SetParts(parts);
}

void BuildNewToolsSetUnlockedPanel(Engine::Transform* root, UI::NewToolsSetUnlockedPanel* panel)
{
    PanelWidgets::Dim(root);
    Engine::UiImage* card = PanelWidgets::Card("Card", root, {900.0f, 700.0f});
    Engine::Label* title = Text("Title", card->transform(), "", 60.0f);
    Place(title->gameObject(), {0.5f, 1.0f}, {840.0f, 200.0f}, {0.0f, -200.0f});
    panel->SetParts(title, MakeKeyButton("ContinueButton", card->transform(), "button_continue", Green, {0.5f, 0.0f}, {420.0f, 130.0f}, {0.0f, 130.0f}));
}

void BuildNextPreviousButtonsPanel(Engine::Transform* root, UI::NextPreviousButtonsPanel*)
{
    MakeButton("PreviousButton", root, "<", Grey, {0.0f, 0.5f}, {130.0f, 180.0f}, {90.0f, 0.0f}, 72.0f);
    MakeButton("NextButton", root, ">", Grey, {1.0f, 0.5f}, {130.0f, 180.0f}, {-90.0f, 0.0f}, 72.0f);
}

void BuildSkipStagePanel(Engine::Transform* root, UI::SkipStagePanel* panel)
{
    Engine::Button* button = MakeButton("ContinueButton", root, "Continue", Green, {0.5f, 0.0f}, {480.0f, 150.0f}, {0.0f, 300.0f});
    Engine::Ref<UI::SkipStagePanel> self(panel);
    button->onClick().Add([self] {
        if (self) self->Press();
    });
}

} // namespace

std::vector<UI::ManagedPanelRegistrationData> GamePanelTemplates()
{
    return {
        Registration<UI::DetailingPanel>("DetailingPanel", BuildDetailingPanel),
        Registration<UI::NewToolsSetUnlockedPanel>("NewToolsSetUnlockedPanel", BuildNewToolsSetUnlockedPanel),
        Registration<UI::NextPreviousButtonsPanel>("NextPreviousButtonsPanel", BuildNextPreviousButtonsPanel),
        Registration<UI::SkipStagePanel>("SkipStagePanel", BuildSkipStagePanel),
        Screen<UI::ContractsPanel>("ContractsPanel", "contracts_title"),
        Screen<UI::StudioPanel>("StudioPanel", "hub_tab_studio"),
        Screen<UI::ToolsPanel>("ToolsPanel", "hub_tab_tools"),
        Screen<UI::ToolsSkinsPanel>("ToolsSkinsPanel", "tool_skins_title"),
        Screen<UI::CollectionsPanel>("CollectionsPanel", "collections_title"),
        Screen<UI::PremiumShopPanel>("PremiumShopPanel", "shop_title"),
    };
}

} // namespace Content
