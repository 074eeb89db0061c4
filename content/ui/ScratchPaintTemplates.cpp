/*
 * Builds the widget trees of three panels in code and pairs each builder with its panel type for
 * registration. A builder receives the panel's root and component, creates the children under that
 * root, and ends by handing their pointers to the panel through SetParts. Swatches and brush
 * buttons are passed on as templates, so their objects come into being when a template's function
 * runs, not while the panel is built. The faces and brush tips are rasterised here as well. The
 * order of creation matters throughout, because later siblings are drawn over earlier ones.
 */
#include "content/ui/ScratchPaintTemplates.h"

#include "content/ui/HubWidgets.h"
#include "content/ui/PanelRegistration.h"
#include "content/ui/Raster.h"
#include "core/ui/particles/UIParticleSystem.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/UiBuild.h"
#include "ui/gameplay/DonePanel.h"
#include "ui/gameplay/RefillPaintPopupPanel.h"
#include "ui/gameplay/RemoveScratchesPanel.h"

#include <cmath>

namespace Content {

using namespace Engine::UiBuild;
using namespace HubWidgets::Anchors;
using Engine::Color;
using Engine::Vector2;

namespace {

// The cards let a little of the scene through (alpha 0.92); the other colours here are opaque.
const Color Card(0.14f, 0.16f, 0.22f, 0.92f);
const Color Green(0.2f, 0.68f, 0.36f, 1.0f);
const Color Blue(0.22f, 0.48f, 0.9f, 1.0f);
const Color Purple(0.56f, 0.32f, 0.86f, 1.0f);
const Color Grey(0.32f, 0.34f, 0.4f, 1.0f);
const Color Glow(1.0f, 0.86f, 0.3f, 1.0f);

// A round face: yellow and smiling, or red and frowning.
std::shared_ptr<Engine::Sprite> Face(bool happy)
{
    // A radius of 29 about the middle of a 64-pixel square leaves 3 pixels free on each side, so
    // the round edge is not cut off.
    Raster r(64, 64);
    r.Fill(Raster::Circle({32, 32}, 29), happy ? Color(1.0f, 0.82f, 0.2f, 1.0f) : Color(0.92f, 0.28f, 0.2f, 1.0f));
    const Color ink(0.2f, 0.12f, 0.08f, 1.0f);
    r.Fill(Raster::Circle({22, 40}, 4), ink);
    r.Fill(Raster::Circle({42, 40}, 4), ink);
    const float lift = happy ? -1.0f : 1.0f;
    r.Fill(Raster::Union(Raster::Capsule({20, 24 + 4 * lift}, {32, 20 - 2 * lift}, 2.5f), Raster::Capsule({32, 20 - 2 * lift}, {44, 24 + 4 * lift}, 2.5f)),
           ink);
    return r.ToSprite(happy ? "HappyFace" : "AngryFace");
}

// A brush's round tip, as big as the size it stands for.
std::shared_ptr<Engine::Sprite> BrushTip(float radius, const std::string& name)
{
    // The canvas stays 64 pixels for any radius, so the tips keep their proportions when drawn at
    // one icon size. At 110 units, radius 12 gives a disc about 41 wide and radius 26 one about 89
    // wide. A radius above 32 would be clipped.
    Raster r(64, 64);
    r.Fill(Raster::Circle({32, 32}, radius), Color(0.95f, 0.95f, 0.98f, 1.0f));
    return r.ToSprite(name);
}

// Makes one emitter at the parent's centre, throwing yellow or red faces. The sprite is rasterised
// anew on each call, which is cheap enough for the two calls made per panel.
UI::UIParticleSystem* Reaction(const std::string& name, Engine::Transform* parent, bool happy)
{
    Engine::GameObject* emitter = Placed(name, parent, Center, {10.0f, 10.0f});
    auto* faces = emitter->AddComponent<UI::UIParticleSystem>();
    UI::UIParticleSystem::Settings settings;
    settings.UseAnchoredPosition = false;
    // The cap matches the steady state: 20 faces a second living 0.8 seconds gives 16 alive at
    // once. Raising the rate or the lifetime calls for a higher cap too.
    settings.MaxParticles = 16;
    settings.EmissionPerSecond = 20.0f;
    settings.EmissionAngle = 70.0f;
    settings.LifeTime = 0.8f;
    settings.SpeedMinMax = {250.0f, 500.0f};
    settings.ScaleMinMax = {0.8f, 1.3f};
    // Key times are fractions of the lifetime: a face is opaque for the first 0.56 seconds and
    // fades out over the last 0.24.
    settings.ColorOverTime.Keys = {{0.0f, Color::white()}, {0.7f, Color::white()}, {1.0f, Color(1.0f, 1.0f, 1.0f, 0.0f)}};
    faces->SetSettings(settings);
    faces->SetSprites({Face(happy)});
    return faces;
}

// The root is created inactive and returned that way, so the button component has its parts before
// it first wakes. Whoever instantiates the template has to activate it.
Engine::Template SwatchTemplate()
{
    return Engine::Template(
        [](Engine::Transform* parent) {
            Engine::GameObject* root = Node("Swatch", parent, false);
            Place(root, Center, {190.0f, 190.0f});
            // Created before the coloured disc and 30 units larger, so it shows as a rim 15 units
            // wide around it. The last number is half the side, which rounds the square into a
            // circle; change the two together.
            Engine::UiImage* glow = HubWidgets::Panel("Glow", root->transform(), Glow, Center, {190.0f, 190.0f}, {}, 95);
            Engine::UiImage* preview = HubWidgets::Panel("Color", root->transform(), Color::white(), Center, {160.0f, 160.0f}, {}, 80);
            // The button sits on the coloured disc, not on the root or the glow.
            auto* button = preview->gameObject()->AddComponent<Engine::Button>();
            root->AddComponent<UI::SelectColorButton>()->SetParts(glow, preview, button);
            return root;
        },
        false, "SelectColorButton");
}

Engine::Template BrushTemplate()
{
    // Static, so the three tips are drawn once, on the first call, and shared by all brush
    // buttons. The lambda can use them without capturing them for the same reason.
    static const auto small = BrushTip(12, "BrushSmall"), medium = BrushTip(18, "BrushMedium"), large = BrushTip(26, "BrushLarge");
    return Engine::Template(
        [](Engine::Transform* parent) {
            Engine::GameObject* root = Node("Brush", parent, false);
            Place(root, Center, {170.0f, 170.0f});
            Engine::UiImage* glow = HubWidgets::Panel("Glow", root->transform(), Glow, Center, {170.0f, 170.0f}, {}, 40);
            Engine::UiImage* back = HubWidgets::Panel("Back", root->transform(), Grey, Center, {150.0f, 150.0f}, {}, 34);
            auto* button = back->gameObject()->AddComponent<Engine::Button>();
            // The icon starts without a sprite because the template does not know which size the
            // button will stand for. All three candidates go to the component instead.
            Engine::UiImage* tip = HubWidgets::Icon("Tip", back->transform(), nullptr, Center, {110.0f, 110.0f});
            auto* brush = root->AddComponent<UI::SelectBrushSizeButton>();
            brush->SetSprites(small, medium, large);
            brush->SetParts(glow, tip, tip, button);
            return root;
        },
        false, "SelectBrushSizeButton");
}

// Three items in a row, centred under the parent.
Engine::GameObject* Row(const std::string& name, Engine::Transform* parent, Vector2 offset, float spacing)
{
    // The width has to hold three items and two gaps: 3 * 190 + 2 * 40 = 650 for swatches and 590
    // for brushes, both within 720.
    Engine::GameObject* row = Placed(name, parent, Bottom, {720.0f, 200.0f}, offset);
    auto* layout = row->AddComponent<Engine::HorizontalLayoutGroup>();
    layout->SetSpacing(spacing);
    layout->SetChildAlignment(Engine::TextAlignment::Center);
    // With size control and expansion off, the items keep the sizes their templates gave them and
    // the spare width stays outside the group.
    layout->SetChildControlSize(false, false);
    layout->SetChildForceExpand(false, false);
    return row;
}

void BuildRemoveScratchesPanel(Engine::Transform* root, UI::RemoveScratchesPanel* panel)
{
    UI::RemoveScratchesPanel::Parts parts;
    Engine::GameObject* colors = Row("SelectColor", root, {0.0f, 330.0f}, 40.0f);
    parts.Colors = colors->AddComponent<UI::SelectColor>();
    // The emitters hang under the root because the row's layout group would arrange them as two
    // more items.
    parts.Colors->SetParts(SwatchTemplate(), colors->transform(), Reaction("HappyFaces", root, true),
                                Reaction("AngryFaces", root, false));
    // Takes the same place as the colour row, so the two would overlap if shown together. Nothing
    // here hides either one; that is left to the components.
    Engine::GameObject* brushes = Row("SelectBrushSize", root, {0.0f, 330.0f}, 40.0f);
    parts.BrushSizes = brushes->AddComponent<UI::SelectBrushSize>();
    parts.BrushSizes->SetParts(BrushTemplate(), brushes->transform());

    Engine::UiImage* gauge = HubWidgets::Panel("PaintAmount", root, Card, Bottom, {760.0f, 110.0f}, {0.0f, 560.0f}, 30);
    parts.PaintAmountRoot = gauge->rectTransform();
    parts.PaintColorPreview = HubWidgets::Panel("PaintColor", gauge->transform(), Color::white(), Left, {80.0f, 80.0f}, {60.0f, 0.0f}, 40);
    Engine::UiImage* track = HubWidgets::Panel("Track", gauge->transform(), Grey, Right, {560.0f, 54.0f}, {-300.0f, 0.0f}, 27);
    parts.PaintAmountBarFill = HubWidgets::Panel("Fill", track->transform(), Color::white(), Center, {560.0f, 54.0f}, {}, 27);
    // Replaces the centre anchoring given above, so the fill follows the track's size. As a Filled
    // image it is then cut by its fill amount, while its rectangle stays full length.
    parts.PaintAmountBarFill->rectTransform()->Stretch();
    parts.PaintAmountBarFill->SetType(Engine::UiImage::Type::Filled);
    // The fill takes the paint's colour, white as often as not: the figure sits on a dark pill.
    HubWidgets::Panel("TextBacking", track->transform(), Color(0.08f, 0.08f, 0.1f, 0.55f), Center, {300.0f, 44.0f}, {}, 22);
    // Made after the fill and the pill so that it is drawn over both. The text is empty until the
    // panel writes the figure.
    parts.PaintAmountText = HubWidgets::Line("PaintAmountText", track->transform(), "", 36.0f, Center, {540.0f, 50.0f});

    // The row stands right of the change-tools button (bottom left, 40..190 across), which
    // stays on screen during the repaint.
    const Engine::Vector2 actionSize{250.0f, 120.0f};
    // Offsets are button centres measured from the middle of the screen. Restart spans -330 to
    // -80, done -40 to 210 and find-helper 250 to 500, which leaves gaps of 40. Widening one means
    // moving its neighbours.
    parts.RestartButton = HubWidgets::Button("RestartButton", root, "scratches_restart", Purple, Bottom, actionSize, {-205.0f, 150.0f}, 40.0f);
    parts.FindHelperButton = HubWidgets::Button("FindHelperButton", root, "scratches_find_helper", Blue, Bottom, actionSize,
                                                {375.0f, 150.0f}, 40.0f);
    parts.DoneButton = HubWidgets::Button("DoneButton", root, "scratches_done", Green, Bottom, actionSize, {85.0f, 150.0f}, 44.0f);
    panel->SetParts(parts);
}

void BuildRefillPaintPopupPanel(Engine::Transform* root, UI::RefillPaintPopupPanel* panel)
{
    // Has to come first, so that the tint lies behind the card.
    HubWidgets::Dim(root);
    Engine::UiImage* card = HubWidgets::Panel("Card", root, Card, Center, {860.0f, 760.0f});
    HubWidgets::Line("Title", card->transform(), "scratches_refill_title", 58.0f, Top, {800.0f, 110.0f}, {0.0f, -90.0f});
    Engine::UiImage* preview = HubWidgets::Panel("PaintColor", card->transform(), Color::white(), Center, {200.0f, 200.0f}, {0.0f, 60.0f}, 100);
    // Built with an empty label, which is handed to the panel below so that it can fill in the
    // text at run time. The video button has a fixed text key, so its label is not passed. The two
    // span -360 to -20 and 20 to 360, a gap of 40.
    Engine::Button* gold = HubWidgets::Button("BuyGoldButton", card->transform(), "", Green, Bottom, {340.0f, 130.0f}, {-190.0f, 120.0f});
    Engine::Button* video = HubWidgets::Button("BuyVideoButton", card->transform(), "scratches_refill_video", Blue, Bottom,
                                               {340.0f, 130.0f}, {190.0f, 120.0f}, 44.0f);
    panel->SetParts(preview, gold, HubWidgets::LabelOf(gold), video);
}

void BuildDonePanel(Engine::Transform* root, UI::DonePanel* panel)
{
    HubWidgets::Dim(root);
    Engine::UiImage* card = HubWidgets::Panel("Card", root, Card, Center, {900.0f, 700.0f});
    HubWidgets::Paragraph("Question", card->transform(), "scratches_done_question", 54.0f, Top, {820.0f, 220.0f}, {0.0f, -150.0f});
    // The three buttons fill the lower half of the card: yes spans 20 to -100, cancel -115 to -225
    // and restart -235 to -345. The card ends at -350, so a fourth button needs a taller card.
    Engine::Button* yes = HubWidgets::Button("YesButton", card->transform(), "scratches_done_yes", Green, Center, {560.0f, 120.0f}, {0.0f, -40.0f});
    Engine::Button* cancel = HubWidgets::Button("CancelButton", card->transform(), "scratches_done_cancel", Grey, Center, {560.0f, 110.0f},
                                                {0.0f, -170.0f}, 44.0f);
    Engine::Button* restart = HubWidgets::Button("RestartButton", card->transform(), "scratches_restart", Purple, Center,
                                                 {560.0f, 110.0f}, {0.0f, -290.0f}, 44.0f);
    panel->SetParts(yes, cancel, restart);
}

} // namespace

// The type argument of each entry has to match the panel pointer its builder takes.
std::vector<UI::ManagedPanelRegistrationData> ScratchPaintTemplates()
{
    return {
        PanelRegistration<UI::RemoveScratchesPanel>("RemoveScratchesPanel", BuildRemoveScratchesPanel, false),
        PanelRegistration<UI::RefillPaintPopupPanel>("RefillPaintPopupPanel", BuildRefillPaintPopupPanel, false),
        PanelRegistration<UI::DonePanel>("DonePanel", BuildDonePanel, false),
    };
}

} // namespace Content
