/*
 * Builds the object trees of the two screens that end a job and hands each panel class the pieces
 * it has to drive. Each builder creates its widgets from the top of the screen down, collects
 * pointers in a Parts struct and passes that to SetParts as its last step, so a part added later
 * must be filled before that call. Labels created with an empty key hold run-time values, while
 * the others are localized on the spot. JobCompletedTemplates pairs the builders with their panel
 * classes for registration.
 */
#include "content/ui/JobCompletedTemplates.h"

#include "content/ui/HubArt.h"
#include "content/ui/HubWidgets.h"
#include "content/ui/PanelRegistration.h"
#include "content/ui/PanelWidgets.h"
#include "content/ui/UiArt.h"
#include "core/ui/particles/UIParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiBuild.h"
#include "ui/gameplay/CarPreviewIcon.h"
#include "ui/hub/DeliveryCard.h"
#include "ui/hub/JobCompletedDeliveryPopupPanel.h"
#include "ui/hub/JobCompletedLevelWidget.h"
#include "ui/hub/JobCompletedPanel.h"
#include "ui/hub/PremiumDeliveryPriceText.h"

namespace Content {

using namespace Engine::UiBuild;
using namespace HubArt::Palette;
using Engine::Color;
using Engine::Vector2;
using HubWidgets::Line;

using namespace HubWidgets::Anchors;
using HubWidgets::Dim;

namespace {

// Stars bursting out of the level bar on a level-up.
UI::UIParticleSystem* LevelUpStars(Engine::Transform* parent)
{
    Engine::GameObject* emitter = Placed("LevelUpStars", parent, Center, {10.0f, 10.0f});
    auto* stars = emitter->AddComponent<UI::UIParticleSystem>();
    UI::UIParticleSystem::Settings settings;
    settings.MaxParticles = 32;
    // A full circle, so the stars leave in all directions.
    settings.EmissionAngle = 360.0f;
    settings.LifeTime = 0.9f;
    settings.SpeedMinMax = {300.0f, 700.0f};
    settings.ScaleMinMax = {0.35f, 0.7f};
    settings.RotationMinMax = {0.0f, 360.0f};
    // Stars stay opaque for the first 0.6 of their life, 0.54 of the 0.9 lifetime, then lose alpha
    // down to zero, so they fade out instead of vanishing at full brightness.
    settings.ColorOverTime.Keys = {{0.0f, Color::white()}, {0.6f, Color::white()}, {1.0f, Color(1.0f, 1.0f, 1.0f, 0.0f)}};
    stars->SetSettings(settings);
    stars->SetSprites({UiArt::ExpStar()});
    return stars;
}

// Builds the level row and, through flightEnd, also reports the star icon's rect, which the caller
// stores as the end point of the experience animation. The reference is overwritten on each call,
// so its earlier value does not matter.
UI::JobCompletedLevelWidget* LevelWidget(Engine::Transform* card, Engine::RectTransform*& flightEnd)
{
    Engine::UiImage* row = HubWidgets::Panel("LevelWidget", card, PanelLight, Top, {860.0f, 120.0f}, {0.0f, -610.0f}, 30);
    Engine::Transform* r = row->transform();
    Engine::UiImage* star = HubWidgets::Icon("LevelStar", r, UiArt::ExpStar(), Left, {84.0f, 84.0f}, {62.0f, 0.0f});
    flightEnd = star->rectTransform();
    Engine::Label* level = Line("Level", r, "", 40.0f, Left, {200.0f, 70.0f}, {210.0f, 0.0f});
    Engine::UiImage* track = HubWidgets::Panel("Track", r, Ink, {1.0f, 0.5f}, {520.0f, 56.0f}, {-290.0f, 0.0f}, 28);
    // Created at the track's exact size so that its rounded sprite matches the track, then
    // stretched to follow it.
    Engine::UiImage* fill = HubWidgets::Panel("Fill", track->transform(), Accent, Center, {520.0f, 56.0f}, {}, 28);
    fill->rectTransform()->Stretch();
    // With the Filled type, progress is shown by revealing part of the image through the fill
    // amount. The rect keeps its full width, so the rounded shape is not squeezed at low values.
    // It starts at zero, an empty bar.
    fill->SetType(Engine::UiImage::Type::Filled);
    fill->SetFillAmount(0.0f);
    // Created after the fill, as a later sibling, so that the bar does not paint over the numbers.
    Engine::Label* exp = Line("ExpText", track->transform(), "", 34.0f, Center, {480.0f, 52.0f}, {}, Engine::TextAlignment::Center, Ink);
    auto* widget = row->gameObject()->AddComponent<UI::JobCompletedLevelWidget>();
    widget->SetParts(level, exp, fill, LevelUpStars(card));
    return widget;
}

// One delivery choice: its name, what it pays, how long it takes and what it costs.
UI::DeliveryCard* Card(Engine::Transform* card, const std::string& name, Career::EJobPriceType type, const std::string& titleKey,
                       const Color& color, float x)
{
    // The empty key makes Button create a blank caption, which becomes the card's title below.
    // This must stay ahead of the other labels, because LabelOf looks for a label under the button
    // and here there is just one to find.
    Engine::Button* button = HubWidgets::Button(name, card, "", color, Bottom, {292.0f, 360.0f}, {x, 230.0f}, 40.0f);
    Engine::Transform* c = button->transform();
    Engine::Label* title = HubWidgets::LabelOf(button);
    // Button gave the caption a centred box of 244 by 344. Setting both anchors to the top centre
    // turns them into one point, so the size delta that follows is the real size, 264 by 64, and
    // the position is measured from the card's top edge.
    title->rectTransform()->SetAnchors(Top, Top);
    title->rectTransform()->SetSizeDelta({264.0f, 64.0f});
    title->rectTransform()->SetAnchoredPosition({0.0f, -50.0f});
    PanelWidgets::Localize(title, titleKey);
    Engine::Label* gold = Line("RewardGold", c, "", 56.0f, Center, {264.0f, 80.0f}, {0.0f, 30.0f});
    HubWidgets::Icon("TimerIcon", c, HubArt::TimerIcon(), Center, {44.0f, 44.0f}, {-100.0f, -50.0f});
    Engine::Label* duration = Line("Duration", c, "", 36.0f, Center, {190.0f, 56.0f}, {24.0f, -50.0f});
    Engine::UiImage* price = HubWidgets::Panel("Price", c, Color(0.0f, 0.0f, 0.0f, 0.28f), Bottom, {252.0f, 72.0f}, {0.0f, 52.0f}, 30);
    Engine::Label* priceText = Line("PriceText", price->transform(), "", 38.0f, Center, {232.0f, 64.0f});
    // The price line depends on the type. Gold is the free delivery and shows a localized word,
    // Video shows an inline icon, and Premium gets a component that is given the label to fill.
    // There is no default, so a new price type would leave the line blank until it gets a case
    // here.
    switch (type) {
    case Career::EJobPriceType::Gold: PanelWidgets::Localize(priceText, "job_completed_free"); break;
    case Career::EJobPriceType::Video: priceText->SetText("<sprite=7>"); break;
    case Career::EJobPriceType::Premium: priceText->gameObject()->AddComponent<UI::PremiumDeliveryPriceText>()->SetText(priceText); break;
    }
    auto* view = button->gameObject()->AddComponent<UI::DeliveryCard>();
    view->SetParts(type, button, gold, duration);
    return view;
}

void BuildJobCompletedPanel(Engine::Transform* root, UI::JobCompletedPanel* panel)
{
    Dim(root, 0.35f);
    Engine::UiImage* banner = HubWidgets::Panel("Banner", root, Accent, Top, {860.0f, 150.0f}, {0.0f, -230.0f}, 48);
    Line("Title", banner->transform(), "job_completed_title", 76.0f, Center, {800.0f, 130.0f}, {}, Engine::TextAlignment::Center, Ink);

    // The bare Panel among the arguments is the palette colour, while HubWidgets::Panel is the
    // function. The two names clash, which is why the function stays qualified throughout.
    Engine::UiImage* card = HubWidgets::Panel("Card", root, Panel, Bottom, {980.0f, 1160.0f}, {0.0f, 640.0f}, 48);
    Engine::Transform* c = card->transform();
    UI::JobCompletedPanel::Parts parts;
    parts.CarNameText = Line("CarName", c, "", 54.0f, Top, {880.0f, 84.0f}, {0.0f, -74.0f});
    Engine::UiImage* stage = HubWidgets::Panel("CarStage", c, Color(0.27f, 0.31f, 0.44f, 1.0f), Top, {860.0f, 300.0f}, {0.0f, -280.0f}, 40);
    // The image gets no sprite here; it is handed to CarPreviewIcon instead.
    Engine::UiImage* preview = Box("CarPreview", stage->transform(), Color::white());
    preview->SetPreserveAspect(true);
    preview->SetRaycastTarget(false);
    Place(preview->gameObject(), Center, {460.0f, 288.0f});
    parts.CarPreview = preview->gameObject()->AddComponent<UI::CarPreviewIcon>();
    parts.CarPreview->SetImage(preview);

    Engine::GameObject* expRow = Placed("ExpReward", c, Top, {400.0f, 90.0f}, {0.0f, -490.0f});
    Engine::UiImage* expIcon = HubWidgets::Icon("ExpIcon", expRow->transform(), UiArt::ExpStar(), Left, {80.0f, 80.0f}, {90.0f, 0.0f});
    // The plus sign is the same in any language, so it is set directly and not through a key.
    Line("Plus", expRow->transform(), "", 64.0f, Left, {60.0f, 90.0f}, {160.0f, 0.0f}, Engine::TextAlignment::Center, Accent)->SetText("+");
    parts.ExpRewardText = Line("ExpRewardText", expRow->transform(), "", 64.0f, Left, {190.0f, 90.0f}, {285.0f, 0.0f},
                               Engine::TextAlignment::Left, Accent);
    parts.ExpRewardAnimationStart = expIcon->rectTransform();
    // Fills two parts at once: the widget by return value and the animation's end point by
    // reference.
    parts.LevelWidget = LevelWidget(c, parts.ExpRewardAnimationEnd);

    Line("ChooseDelivery", c, "job_completed_choose_delivery", 40.0f, Top, {880.0f, 64.0f}, {0.0f, -708.0f}, Engine::TextAlignment::Center, TextDim);
    // The three cards are 292 wide and 310 apart, which leaves gaps of 18 and, in the 980 wide
    // card, a margin of 34 at either side. A fourth card or a wider one needs new spacing.
    parts.FreeDeliveryCard = Card(c, "FreeDeliveryCard", Career::EJobPriceType::Gold, "delivery_free", PanelLight, -310.0f);
    parts.RewardedVideoDeliveryCard = Card(c, "VideoDeliveryCard", Career::EJobPriceType::Video, "delivery_video", Video, 0.0f);
    parts.PremiumDeliveryCard = Card(c, "PremiumDeliveryCard", Career::EJobPriceType::Premium, "delivery_premium", Premium, 310.0f);
    panel->SetParts(parts);
}

void BuildDeliveryPopup(Engine::Transform* root, UI::JobCompletedDeliveryPopupPanel* panel)
{
    Dim(root);
    Engine::UiImage* card = HubWidgets::Panel("Card", root, Panel, Center, {900.0f, 1000.0f}, {}, 48);
    // The gold rain falls between the dim and the card, so what was paid stays readable.
    auto* cardCanvas = card->gameObject()->AddComponent<Engine::Canvas>();
    // A nested canvas otherwise takes its order from the canvas above it, and the sorting order
    // set next would have no effect. Deriving that order from the particles' constant keeps the
    // card one step in front if the constant changes.
    cardCanvas->SetOverrideSorting(true);
    cardCanvas->SetSortingOrder(UI::JobCompletedDeliveryPopupPanel::DefaultParticlesSortingOrder + 1);
    Engine::Transform* c = card->transform();
    Engine::UiImage* header = HubWidgets::Panel("Header", c, Accent, Top, {900.0f, 170.0f}, {0.0f, -85.0f}, 48);
    Line("Title", header->transform(), "delivery_popup_title", 72.0f, Center, {820.0f, 140.0f}, {}, Engine::TextAlignment::Center, Ink);

    UI::JobCompletedDeliveryPopupPanel::Parts parts;
    Engine::UiImage* methodRow = HubWidgets::Panel("Method", c, PanelLight, Top, {780.0f, 150.0f}, {0.0f, -290.0f}, 36);
    Engine::Transform* m = methodRow->transform();
    // The three method icons share one spot, so they are alternatives. None is hidden here; the
    // panel receives all three and the choice between them is left to it.
    parts.DeliveryMethodIconFree = HubWidgets::Icon("FreeIcon", m, HubArt::TimerIcon(), Left, {96.0f, 96.0f}, {80.0f, 0.0f});
    parts.DeliveryMethodIconRewardedVideo = HubWidgets::Icon("VideoIcon", m, HubArt::TextSprites()->Get(7), Left, {96.0f, 96.0f}, {80.0f, 0.0f});
    parts.DeliveryMethodIconPremium = HubWidgets::Icon("PremiumIcon", m, UiArt::PremiumGem(), Left, {96.0f, 96.0f}, {80.0f, 0.0f});
    // The box runs from 160 to 720 in the 780 wide row, clear of the icon, which ends at 128.
    parts.DeliveryMethodText = Line("MethodText", m, "", 48.0f, Left, {560.0f, 90.0f}, {440.0f, 0.0f}, Engine::TextAlignment::Left);

    HubWidgets::Icon("GoldIcon", c, UiArt::GoldCoin(), Center, {200.0f, 200.0f}, {0.0f, 40.0f});
    parts.GoldBaseText = Line("GoldBase", c, "", 96.0f, Center, {760.0f, 130.0f}, {0.0f, -140.0f}, Engine::TextAlignment::Center, Accent);
    parts.GoldGarageBonusText = Line("GoldGarageBonus", c, "", 46.0f, Center, {760.0f, 80.0f}, {0.0f, -250.0f}, Engine::TextAlignment::Center, TextDim);
    parts.ClaimButton = HubWidgets::Button("ClaimButton", c, "parking_claim", Go, Bottom, {560.0f, 150.0f}, {0.0f, 130.0f});
    panel->SetParts(parts);
}

} // namespace

// The builders are passed as functions, not called here. Each takes the root to build under and
// the panel to hand its parts to, so a builder's panel type must match the class named in its
// registration.
std::vector<UI::ManagedPanelRegistrationData> JobCompletedTemplates()
{
    return {
        PanelRegistration<UI::JobCompletedPanel>("JobCompletedPanel", BuildJobCompletedPanel, false),
        PanelRegistration<UI::JobCompletedDeliveryPopupPanel>("JobCompletedDeliveryPopupPanel", BuildDeliveryPopup, true),
    };
}

} // namespace Content
