/*
 * Makes two nested templates: the game object with its canvas, and the hold button whose template
 * is handed to the game. The button is layered from tinted circle sprites, and its component
 * receives pointers to the parts it has to change: the idle disc, the progress bar and the bar's
 * fill.
 */
#include "content/tools/WheelGameTemplates.h"

#include "content/ui/HubArt.h"
#include "detailing/minigames/FenderCleaningSlotButton.h"
#include "detailing/minigames/RimHolesMiniGame.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiBuild.h"

namespace Content::Tools {

namespace {

constexpr int CanvasSortingOrder = 100; // above the screens, below the reward popups
constexpr float ButtonSize = 150.0f;

Engine::UiImage* Disc(const char* name, Engine::Transform* parent, float size, const Engine::Color& color)
{
    auto* image = Engine::UiBuild::Placed(name, parent, {0.5f, 0.5f}, {size, size})->AddComponent<Engine::UiImage>();
    // The sprite is made in whole pixels while the rect keeps the exact size: the dot's 52.5 units
    // show a 52 pixel circle.
    image->SetSprite(HubArt::Circle(static_cast<int>(size)));
    image->SetColor(color);
    return image;
}

} // namespace

Engine::Template WheelGameTemplates::HoldButtonTemplate()
{
    return Engine::Template(
        [](Engine::Transform* parent) {
            Engine::GameObject* root = Engine::UiBuild::Placed("HoleButton", parent, {0.0f, 0.0f}, {ButtonSize, ButtonSize});
            // Switched off before the component is added, so the button is not active while its
            // parts are still unset.
            root->SetActive(false);
            auto* button = root->AddComponent<Detailing::Tools::FenderCleaningSlotButton>();
            // Idle: a white target ring with a dot, see-through enough to show the hole.
            Engine::UiImage* idle = Disc("Idle", root->transform(), ButtonSize, Engine::Color(1.0f, 1.0f, 1.0f, 0.55f));
            Disc("Dot", idle->transform(), ButtonSize * 0.35f, Engine::Color(1.0f, 0.72f, 0.16f, 0.95f))->SetRaycastTarget(false);
            Engine::GameObject* bar = Engine::UiBuild::Placed("ProgressBar", root->transform(), {0.5f, 0.5f}, {ButtonSize, ButtonSize});
            Disc("Back", bar->transform(), ButtonSize, Engine::Color(0.09f, 0.1f, 0.15f, 0.7f));
            // At 86% of the button, 129 units, it leaves a rim of 10.5 units of the darker Back
            // showing all round.
            Engine::UiImage* fill = Disc("Fill", bar->transform(), ButtonSize * 0.86f, HubArt::Palette::Go);
            fill->SetType(Engine::UiImage::Type::Filled);
            fill->SetFillMethod(Engine::UiImage::FillMethod::Vertical);
            // Starts empty; with the vertical fill method the amount, from 0 to 1, is the share of
            // the disc's height that shows.
            fill->SetFillAmount(0.0f);
            fill->SetRaycastTarget(false);
            button->_image = idle;
            button->_progressBar = bar->transform();
            button->_progressBarFill = fill;
            return root;
        },
        true, "ui/RimHoleButton");
}

Engine::Template WheelGameTemplates::RimHolesMiniGameTemplate()
{
    return Engine::Template(
        [](Engine::Transform* parent) {
            Engine::GameObject* root = Engine::GameObject::Create("RimHolesMiniGame", parent, false);
            auto* game = root->AddComponent<Detailing::Tools::RimHolesMiniGame>();
            game->_canvas = Engine::UiBuild::CanvasRoot("RimHolesCanvas", root->transform(), CanvasSortingOrder, true);
            // The game gets the template, not a finished button, so it can make as many as it
            // needs.
            game->_fenderCleaningSlotButtonTemplate = HoldButtonTemplate();
            return root;
        },
        true, "RimHolesMiniGame");
}

} // namespace Content::Tools
