/*
 * Builds the panel's object tree in code: a full-screen dim, a card on it, and the question and
 * two buttons on the card. The template's function does this under the parent it is given, then
 * hands both buttons to the ConfirmAppExitPanel component. The visible texts start empty and are
 * tied to localization keys.
 */
#include "content/ui/ConfirmAppExitPanelTemplate.h"

#include "content/ui/PanelWidgets.h"
#include "core/audio/ButtonClickSFX.h"
#include "engine/ui/UiBuild.h"
#include "core/ui/BackButton.h"
#include "core/ui/panels/ConfirmAppExitPanel.h"
#include "engine/ui/Button.h"

namespace Content {

using namespace Engine::UiBuild;

namespace {

// The image is both the button's background and its target graphic, so it must exist before the
// Button component is set up. The label stretches over it to follow its size.
Engine::Button* MakeButton(const std::string& name, Engine::Transform* parent, const std::string& key,
                           const Engine::Color& color, float x)
{
    Engine::UiImage* image = Box(name, parent, color);
    // Anchored to the middle of the card's bottom edge. The callers pass x = -170 and 170, which
    // leaves 40 pixels between two buttons 300 wide.
    Place(image->gameObject(), Engine::Vector2(0.5f, 0.0f), Engine::Vector2(300.0f, 110.0f), Engine::Vector2(x, 110.0f));
    PanelWidgets::Localize(Text("Label", image->transform(), "", 48.0f), key)->rectTransform()->Stretch();
    auto* button = image->gameObject()->AddComponent<Engine::Button>();
    button->SetTargetGraphic(image);
    Core::ButtonClickSFX::AddTo(*button);
    return button;
}

} // namespace

Engine::Template ConfirmAppExitPanelTemplate()
{
    return Engine::Template(
        [](Engine::Transform* parent) {
            Engine::GameObject* panel = Node("ConfirmAppExitPanel", parent, false);
            Rect(panel)->Stretch();
            Box("Dim", panel->transform(), Engine::Color(0.0f, 0.0f, 0.0f, 0.6f))->rectTransform()->Stretch();
            Engine::UiImage* card = Box("Card", panel->transform(), Engine::Color(0.12f, 0.13f, 0.17f));
            Place(card->gameObject(), Engine::Vector2(0.5f, 0.5f), Engine::Vector2(840.0f, 520.0f));
            Engine::Label* question = PanelWidgets::Localize(Text("Question", card->transform(), "", 60.0f), "exit_question");
            Place(question->gameObject(), Engine::Vector2(0.5f, 1.0f), Engine::Vector2(760.0f, 120.0f), Engine::Vector2(0.0f, -140.0f));
            Engine::Button* confirm = MakeButton("ConfirmButton", card->transform(), "exit_quit", Engine::Color(0.85f, 0.25f, 0.25f), -170.0f);
            Engine::Button* cancel = MakeButton("CancelButton", card->transform(), "exit_stay", Engine::Color(0.2f, 0.6f, 0.3f), 170.0f);
            // The back key closes the question like its cancel button.
            cancel->gameObject()->AddComponent<UI::BackButton>()->SetButton(cancel);
            // Both arguments have the same type, so swapping them would compile and exchange
            // quitting with staying. The component goes on the panel's root, which is also what
            // the template returns.
            panel->AddComponent<UI::ConfirmAppExitPanel>()->SetButtons(confirm, cancel);
            return panel;
        },
        true, "ConfirmAppExitPanel");
}

} // namespace Content
