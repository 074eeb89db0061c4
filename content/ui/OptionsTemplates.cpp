/*
 * Builds the options card and the notifications consent card out of shared hub widgets, and
 * registers both as managed panels. Small helpers make a row, a switch or a selector, and the
 * panel builders stack them on a card at fixed heights. A row carries the component for its
 * setting, and that component is handed the control created on the row's right side. The builders
 * run when a template is instantiated, after the panel component has been added to the root, so
 * they can wire buttons straight into it.
 */
#include "content/ui/OptionsTemplates.h"

#include "content/ui/HubArt.h"
#include "content/ui/HubWidgets.h"
#include "content/ui/PanelRegistration.h"
#include "core/ui/BackButton.h"
#include "core/ui/panels/NotificationsConsentPanel.h"
#include "engine/ui/UiBuild.h"
#include "ui/hub/options/LanguageOption.h"
#include "ui/hub/options/OptionView.h"
#include "ui/hub/options/OptionsPanel.h"
#include "ui/hub/options/PrivacyPolicyButton.h"
#include "ui/hub/options/QualityOption.h"
#include "ui/hub/options/ResetProgressButton.h"
#include "ui/hub/options/SettingToggleOption.h"
#include "ui/hub/options/ToggleOption.h"

namespace Content {

using namespace Engine::UiBuild;
using namespace HubArt::Palette;
using namespace HubWidgets::Anchors;
using Engine::Color;
using Engine::Vector2;
using HubWidgets::Dim;
using HubWidgets::Line;

namespace {

// Rows are placed 150 units apart, so a height of 130 leaves a gap of 20. A width of 820 leaves 60
// on both sides of the 940-wide card. Changing the height means changing the y values in
// BuildOptionsPanel too.
constexpr Vector2 RowSize{820.0f, 130.0f};
constexpr float RowLabelWidth = 380.0f;

// A row of the options card: its name on the left, its control on the right.
Engine::Transform* Row(Engine::Transform* card, const std::string& name, const std::string& key, float y)
{
    Engine::UiImage* row = HubWidgets::Panel(name, card, PanelLight, Top, RowSize, {0.0f, y}, 32);
    // The offset locates the label's centre, hence the added half width: 40 + 190 = 230 from the
    // row's left edge, which makes the text start 40 units in.
    Line("Name", row->transform(), key, 46.0f, Left, {RowLabelWidth, 90.0f}, {40.0f + RowLabelWidth * 0.5f, 0.0f},
         Engine::TextAlignment::Left);
    return row->transform();
}

// A switch: the knob in its on look sits right, in its off look left; the word on the other side.
UI::ToggleOption* Switch(Engine::Transform* row)
{
    Engine::UiImage* track = HubWidgets::Panel("Switch", row, Ink, Right, {250.0f, 88.0f}, {-165.0f, 0.0f}, 44);
    // The toggle component is added to this track, so the track has to receive the touches.
    track->SetRaycastTarget(true);
    Engine::Transform* t = track->transform();
    Engine::Label* onLabel = Line("OnLabel", t, "option_on", 34.0f, Center, {130.0f, 60.0f}, {-50.0f, 0.0f}, Engine::TextAlignment::Center, Go);
    Engine::Label* offLabel = Line("OffLabel", t, "option_off", 34.0f, Center, {130.0f, 60.0f}, {50.0f, 0.0f}, Engine::TextAlignment::Center, TextDim);
    // Both knobs and both words are created at once, and the toggle receives them as an on pair
    // and an off pair. The centres at +80 and -80 put a 72-wide knob's outer edge at 116, which is
    // 9 short of the track's half width of 125. The matching word is shifted 50 the other way to
    // stay clear of its knob.
    Engine::UiImage* on = HubWidgets::Icon("OnKnob", t, HubArt::Circle(72), Center, {72.0f, 72.0f}, {80.0f, 0.0f});
    on->SetColor(Go);
    Engine::UiImage* off = HubWidgets::Icon("OffKnob", t, HubArt::Circle(72), Center, {72.0f, 72.0f}, {-80.0f, 0.0f});
    off->SetColor(Muted);
    auto* toggle = track->gameObject()->AddComponent<UI::ToggleOption>();
    toggle->SetParts(on, off, onLabel, offLabel);
    return toggle;
}

// TOption must be a component with a SetToggle that accepts a UI::ToggleOption pointer. It lives
// on the row, while the toggle itself lives on the track below it.
template <typename TOption>
void ToggleRow(Engine::Transform* card, const std::string& name, const std::string& key, float y)
{
    Engine::Transform* row = Row(card, name, key, y);
    // The option component is added before its toggle is supplied, so it cannot count on having
    // one while it is being added.
    row->gameObject()->AddComponent<TOption>()->SetToggle(Switch(row));
}

// A selector: the chosen entry between two arrows.
UI::OptionView* Selector(Engine::Transform* row)
{
    // The 400 units are split into two 84-wide arrows at the ends and a 220-wide label in the
    // middle, leaving 6 between the label and either arrow. The arrow offsets of 42 are half their
    // width, which keeps them flush with the ends.
    Engine::GameObject* box = Placed("Selector", row, Right, {400.0f, 100.0f}, {-225.0f, 0.0f});
    Engine::Transform* b = box->transform();
    // Arrows are pictures: a right-to-left text would mirror "<" and ">".
    Engine::Button* previous = HubWidgets::Button("PreviousButton", b, "", Muted, Left, {84.0f, 84.0f}, {42.0f, 0.0f}, 44.0f);
    Engine::UiImage* back = HubWidgets::Icon("Arrow", previous->transform(), HubArt::Arrow(), Center, {44.0f, 44.0f});
    back->SetColor(Text);
    // One arrow picture serves both directions; half a turn makes this one point the other way.
    back->transform()->SetLocalEulerAngles({0.0f, 0.0f, 180.0f});
    Engine::Button* next = HubWidgets::Button("NextButton", b, "", Muted, Right, {84.0f, 84.0f}, {-42.0f, 0.0f}, 44.0f);
    HubWidgets::Icon("Arrow", next->transform(), HubArt::Arrow(), Center, {44.0f, 44.0f})->SetColor(Text);
    Engine::Label* label = Line("Selected", b, "", 40.0f, Center, {220.0f, 84.0f});
    auto* view = box->AddComponent<UI::OptionView>();
    view->SetParts(label, previous, next);
    return view;
}

void BuildOptionsPanel(Engine::Transform* root, UI::OptionsPanel* panel)
{
    Dim(root);
    // Rows are measured from the card's top and the two lower buttons from its bottom, so the
    // card's height sets the space between them. The last row ends 915 below the top, which is 505
    // above the bottom, and the privacy button reaches up to 395, leaving 110 free.
    Engine::UiImage* card = HubWidgets::Panel("Card", root, Panel, Center, {940.0f, 1420.0f}, {}, 48);
    Engine::Transform* c = card->transform();
    Line("Title", c, "options_title", 72.0f, Top, {700.0f, 110.0f}, {0.0f, -95.0f});

    ToggleRow<UI::MusicToggleOption>(c, "Music", "options_music", -250.0f);
    ToggleRow<UI::SfxToggleOption>(c, "Sounds", "options_sounds", -400.0f);
    ToggleRow<UI::VibrationsToggleOption>(c, "Vibrations", "options_vibrations", -550.0f);
    Engine::Transform* language = Row(c, "Language", "options_language", -700.0f);
    language->gameObject()->AddComponent<UI::LanguageOption>()->SetView(Selector(language));
    Engine::Transform* quality = Row(c, "Quality", "options_quality", -850.0f);
    quality->gameObject()->AddComponent<UI::QualityOption>()->SetView(Selector(quality));

    Engine::Button* privacy = HubWidgets::Button("PrivacyButton", c, "options_privacy", Video, Bottom, {620.0f, 130.0f}, {0.0f, 330.0f}, 46.0f);
    privacy->gameObject()->AddComponent<UI::PrivacyPolicyButton>()->SetButton(privacy);
    Engine::Button* reset = HubWidgets::Button("ResetProgressButton", c, "options_reset", Alert, Bottom, {620.0f, 130.0f}, {0.0f, 150.0f}, 46.0f);
    reset->gameObject()->AddComponent<UI::ResetProgressButton>()->SetButton(reset);

    Engine::Button* close = HubWidgets::CloseButton(c);
    close->gameObject()->AddComponent<UI::BackButton>()->SetButton(close);
    // The listener holds a Ref instead of the raw pointer and tests it on each click, so an empty
    // Ref makes the click do nothing here.
    Engine::Ref<UI::OptionsPanel> self(panel);
    close->onClick().Add([self] {
        if (self) self->Hide();
    });
}

void BuildNotificationsConsentPanel(Engine::Transform* root, UI::NotificationsConsentPanel* panel)
{
    Dim(root);
    Engine::UiImage* card = HubWidgets::Panel("Card", root, Panel, Center, {900.0f, 880.0f}, {}, 48);
    Engine::Transform* c = card->transform();
    // An offset of half the header's height, 85 of 170, sets its upper edge on the card's top
    // edge.
    Engine::UiImage* header = HubWidgets::Panel("Header", c, Accent, Top, {900.0f, 170.0f}, {0.0f, -85.0f}, 48);
    Line("Title", header->transform(), "notifications_title", 64.0f, Center, {820.0f, 130.0f}, {}, Engine::TextAlignment::Center, Ink);
    HubWidgets::Icon("Clock", c, HubArt::TimerIcon(), Top, {150.0f, 150.0f}, {0.0f, -300.0f});
    HubWidgets::Paragraph("Text", c, "notifications_text", 44.0f, Center, {780.0f, 200.0f}, {0.0f, -60.0f});
    // Two 360-wide buttons centred at -200 and +200 leave 40 between them. The panel receives
    // both, and the second is also given to a BackButton component.
    Engine::Button* allow = HubWidgets::Button("AllowButton", c, "notifications_allow", Go, Bottom, {360.0f, 140.0f}, {-200.0f, 130.0f});
    Engine::Button* later = HubWidgets::Button("LaterButton", c, "notifications_later", Muted, Bottom, {360.0f, 140.0f}, {200.0f, 130.0f});
    later->gameObject()->AddComponent<UI::BackButton>()->SetButton(later);
    panel->SetButtons(allow, later);
}

} // namespace

// The last argument asks for a canvas group. PanelRegistration adds one if that flag is true and
// the panel class derives from CanvasGroupFadeInOutPanel, so the consent panel gets none from
// there.
std::vector<UI::ManagedPanelRegistrationData> OptionsTemplates()
{
    return {
        PanelRegistration<UI::OptionsPanel>("OptionsPanel", BuildOptionsPanel, true),
        PanelRegistration<UI::NotificationsConsentPanel>("NotificationsConsentPanel", BuildNotificationsConsentPanel, false),
    };
}

} // namespace Content
