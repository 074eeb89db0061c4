/*
 * Builds the widget trees of the detailing HUD in code: seven managed panels returned as
 * registrations, and one group of controls built straight under a canvas. A panel builder receives
 * a root and the panel component, creates the images, labels and buttons, and hands them to the
 * component through SetParts, so layout lives here and behaviour lives in the component classes.
 * Shared helpers keep one look: Decor for pictures, IconButton and ViewButton for buttons,
 * ProgressTrack and Ring for progress. The cards below the top bar take their height from
 * UnderTopBar, so they move together with the bar.
 */
#include "content/ui/DetailingHudTemplates.h"

#include "content/ui/DetailingHudArt.h"
#include "content/ui/HubArt.h"
#include "content/ui/HubWidgets.h"
#include "content/ui/PanelRegistration.h"
#include "core/audio/ButtonClickSFX.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiBuild.h"
#include "ui/gameplay/ActionProgressPanel.h"
#include "ui/gameplay/ClientHappinessPanel.h"
#include "ui/gameplay/Crosshair.h"
#include "ui/gameplay/CrosshairController.h"
#include "ui/gameplay/DetailingPanel.h"
#include "ui/gameplay/FamePanel.h"
#include "ui/gameplay/NextPreviousButtonsPanel.h"
#include "ui/gameplay/RingFillImage.h"
#include "ui/gameplay/SkipStageHiddenButton.h"
#include "ui/gameplay/SkipStagePanel.h"
#include "ui/gameplay/StageProgressBar.h"
#include "ui/gameplay/StageProgressPanel.h"
#include "ui/gameplay/TouchOperationController.h"

#include <string>

namespace Content {

using namespace Engine::UiBuild;
using Engine::Color;
using Engine::Vector2;
namespace Palette = HubArt::Palette;

namespace {

// Stage pictures of 100 leave 10 units above and below in the 120-unit strip.
constexpr float StageIconSize = 100.0f;
constexpr float StripArrowWidth = 26.0f;
constexpr float ProgressTrackHeight = 30.0f;
// The currency bar keeps the screen's top; the HUD starts under it.
constexpr float TopBarTop = 150.0f;
// Distance from the screen's top to the first card below the bar: 150 + 236 + 24 = 410. The 236
// repeats the height of the Bar panel in BuildDetailingPanel and 24 is the gap, so a new bar
// height has to be entered in both places or the cards run into the bar.
constexpr float UnderTopBar = TopBarTop + 236.0f + 24.0f;

// Adds a tint to HubWidgets::Icon. Callers pass a null sprite where the picture is chosen later,
// as for the stage icons and the ring's fill.
Engine::UiImage* Decor(const std::string& name, Engine::Transform* parent, std::shared_ptr<Engine::Sprite> sprite, const Color& color,
                       Vector2 anchor, Vector2 size, Vector2 offset = {})
{
    Engine::UiImage* image = HubWidgets::Icon(name, parent, std::move(sprite), anchor, size, offset);
    image->SetColor(color);
    return image;
}

// A round button with a picture on it.
Engine::Button* IconButton(const std::string& name, Engine::Transform* parent, std::shared_ptr<Engine::Sprite> picture, const Color& color,
                           Vector2 anchor, float size, Vector2 offset, float pictureSize)
{
    // One image serves as the visible disc and as the button's target graphic. The size argument
    // sets both the circle texture and the rect, so the disc is drawn at the scale it is shown.
    Engine::UiImage* face = Box(name, parent, color);
    face->SetSprite(HubArt::Circle(static_cast<int>(size)));
    Place(face->gameObject(), anchor, {size, size}, offset);
    HubWidgets::Icon("Icon", face->transform(), std::move(picture), {0.5f, 0.5f}, {pictureSize, pictureSize});
    auto* button = face->gameObject()->AddComponent<Engine::Button>();
    button->SetTargetGraphic(face);
    Core::ButtonClickSFX::AddTo(*button);
    return button;
}

// A horizontal bar: a dark rounded track and a filled rounded fill over it.
Engine::UiImage* ProgressTrack(const std::string& name, Engine::Transform* parent, Vector2 anchor, Vector2 size, Vector2 offset)
{
    // Half the height as corner radius gives the track fully round ends. The fill is 8 units
    // smaller both ways, which leaves a 4-unit dark rim: a 900 x 30 track has radius 15 and holds
    // an 892 x 22 fill of radius 11. Heights must therefore stay above 8.
    const int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
    Engine::UiImage* track = HubWidgets::Panel(name, parent, Color(0.05f, 0.06f, 0.1f, 0.9f), anchor, size, offset, h / 2);
    track->SetRaycastTarget(false);
    Engine::UiImage* fill = Box("Fill", track->transform(), Palette::Go);
    fill->SetSprite(HubArt::RoundedRect(w - 8, h - 8, (h - 8) / 2));
    fill->SetRaycastTarget(false);
    Place(fill->gameObject(), {0.5f, 0.5f}, {size.x - 8.0f, size.y - 8.0f});
    // The fill keeps its full rect and shows a share of it by fill amount. It starts at 0, so the
    // bar is empty until its panel sets a value. The fill is returned, not the track, because
    // callers recolour and drive the fill.
    fill->SetType(Engine::UiImage::Type::Filled);
    fill->SetFillAmount(0.0f);
    return fill;
}

// Keys run over progress from 0 to 1 in ascending order: orange at the start, Palette::Accent at
// one half, Palette::Go when full.
UI::ColorGradient ProgressGradient()
{
    UI::ColorGradient gradient;
    gradient.Keys = {{0.0f, Color(0.98f, 0.5f, 0.22f, 1.0f)}, {0.5f, Palette::Accent}, {1.0f, Palette::Go}};
    return gradient;
}

// Factory for one stage in the strip, used as a template by BuildDetailingPanel. The picture
// starts without a sprite, and the whole icon is returned switched off, with its parts, colours
// and fitting size already set.
Engine::GameObject* StageInfoIcon(Engine::Transform* parent)
{
    Engine::UiImage* back = HubWidgets::Panel("StageInfo", parent, Palette::PanelLight, {0.5f, 0.5f}, {StageIconSize, StageIconSize}, {}, 26);
    back->SetRaycastTarget(false);
    Engine::UiImage* icon = Decor("Icon", back->transform(), nullptr, Color::white(), {0.5f, 0.5f}, {84.0f, 84.0f});
    // The mark's centre lies 10 units inside the bottom right corner, so with a half size of 20 it
    // sticks out 10 units past the icon's edges. It stays hidden here because a new stage is not
    // completed.
    Engine::UiImage* mark = Decor("CompletedMark", back->transform(), DetailingHudArt::CompletedMark(), Color::white(), {1.0f, 0.0f},
                                  {40.0f, 40.0f}, {-10.0f, 10.0f});
    mark->gameObject()->SetActive(false);
    auto* info = back->gameObject()->AddComponent<UI::DetailingStageInfo>();
    info->SetParts(icon, mark);
    info->SetColors(Color(0.62f, 0.64f, 0.7f, 0.55f), Color::white(), Color(0.8f, 0.95f, 0.85f, 1.0f));
    info->SetSizeToFit(84.0f);
    back->gameObject()->SetActive(false);
    return back->gameObject();
}

// Factory for the separator between two stage icons. Like StageInfoIcon it returns its object
// switched off.
Engine::GameObject* StripArrow(Engine::Transform* parent)
{
    Engine::UiImage* arrow = Decor("Arrow", parent, DetailingHudArt::Chevron(true), Palette::TextDim, {0.5f, 0.5f}, {StripArrowWidth, 36.0f});
    arrow->gameObject()->SetActive(false);
    return arrow->gameObject();
}

void BuildDetailingPanel(Engine::Transform* root, UI::DetailingPanel* panel)
{
    UI::DetailingPanel::Parts parts;
    Engine::GameObject* topBar = Placed("TopBar", root, {0.5f, 1.0f}, {1080.0f, 300.0f});
    Engine::RectTransform* topBarRect = Rect(topBar);
    // With anchor and pivot both on the top edge, a vertical position of 0 puts the bar flush with
    // the screen's top. The panel receives this rect as TopBarRoot, so whatever sits under it
    // moves as one piece.
    topBarRect->SetPivot({0.5f, 1.0f});
    topBarRect->SetAnchoredPosition({0.0f, 0.0f});
    parts.TopBarRoot = topBarRect;

    // The offset is measured to the panel's centre: 150 down to its top edge plus half of 236
    // gives 268, so the bar spans 150 to 386.
    Engine::UiImage* bar = HubWidgets::Panel("Bar", topBar->transform(), Palette::Panel, {0.5f, 1.0f}, {1040.0f, 236.0f}, {0.0f, -TopBarTop - 118.0f}, 44);
    parts.BackButton = IconButton("BackButton", bar->transform(), DetailingHudArt::Chevron(false), Palette::Muted, {0.0f, 1.0f}, 110.0f,
                                  {80.0f, -78.0f}, 54.0f);

    // The strip scrolls inside a clipped viewport between the corner buttons.
    Engine::GameObject* stages = Placed("StagesRoot", bar->transform(), {0.5f, 1.0f}, {780.0f, 120.0f}, {0.0f, -78.0f});
    parts.StagesRoot = Rect(stages);
    Engine::GameObject* viewport = Node("Viewport", stages->transform());
    // The viewport fills the 780-unit strip and carries the mask, while the content below it is
    // what moves. Icons beyond the strip's ends are clipped and do not run over the corner
    // buttons.
    Rect(viewport)->Stretch();
    viewport->AddComponent<Engine::RectMask>();
    Engine::GameObject* content = Node("Content", viewport->transform());
    Engine::RectTransform* contentRect = Rect(content);
    // Pinned to the viewport's left edge and stretched over its height, with the pivot on the
    // left, so a change of width grows the content to the right. The starting width of 780 equals
    // the viewport's and leaves nothing to scroll yet.
    contentRect->SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
    contentRect->SetPivot({0.0f, 0.5f});
    contentRect->SetSizeDelta({780.0f, 0.0f});
    auto* scroll = viewport->AddComponent<Engine::ScrollRect>();
    scroll->SetContent(contentRect);
    scroll->SetViewport(Rect(viewport));
    scroll->SetHorizontal(true);
    scroll->SetVertical(false);
    parts.ScrollRect = scroll;
    parts.StageInfoTemplate = Engine::Template(StageInfoIcon, true, "StageInfo");
    parts.SeparatorArrowTemplate = Engine::Template(StripArrow, true, "StageArrow");

    Engine::UiImage* fill = ProgressTrack("StageProgress", bar->transform(), {0.5f, 0.0f}, {900.0f, ProgressTrackHeight}, {0.0f, 42.0f});
    // The component sits on the fill's object, since ProgressTrack returns the fill. The gradient
    // recolours the same image that shows the amount.
    auto* progress = fill->gameObject()->AddComponent<UI::StageProgressBar>();
    progress->SetParts(fill, ProgressGradient());
    parts.ProgressBar = progress;

    // A tap in the bar's right corner asks for a skip; nothing shows there.
    Engine::UiImage* hidden = Box("SkipStageHiddenButton", bar->transform(), Color(1.0f, 1.0f, 1.0f, 0.0f));
    // Mirrors BackButton: the same 110-unit size, 80 in from the side and 78 down. The image has
    // zero alpha but keeps its raycast setting, unlike the decorations, because the button needs
    // something to hit. No click sound is added, which keeps the spot unannounced.
    Place(hidden->gameObject(), {1.0f, 1.0f}, {110.0f, 110.0f}, {-80.0f, -78.0f});
    auto* hiddenButton = hidden->gameObject()->AddComponent<Engine::Button>();
    hiddenButton->SetTargetGraphic(hidden);
    hidden->gameObject()->AddComponent<UI::SkipStageHiddenButton>()->SetParts(hiddenButton);

    // The tool-skin shop's button waits at the bottom left and slides down out of view.
    parts.ChangeToolsButton = IconButton("ChangeToolsButton", root, DetailingHudArt::SkinBrush(), Palette::Premium, {0.0f, 0.0f}, 150.0f, {115.0f, 150.0f}, 90.0f);
    // The parts are moved out here, so fill in every field above this line.
    panel->SetParts(std::move(parts));
}

void BuildStageProgressPanel(Engine::Transform* root, UI::StageProgressPanel* panel)
{
    Engine::UiImage* pill = HubWidgets::Panel("Card", root, Palette::Panel, {0.5f, 1.0f}, {620.0f, 112.0f}, {0.0f, -UnderTopBar - 56.0f}, 56);
    pill->SetRaycastTarget(false);
    // Places inside the 620-unit pill, from its left edge: the icon disc covers 8 to 104, the
    // track 120 to 450 and the counter 479 to 609. Widening one of them means shifting its
    // neighbours.
    Engine::UiImage* iconBack = Decor("IconBack", pill->transform(), HubArt::Circle(96), Palette::PanelLight, {0.0f, 0.5f}, {96.0f, 96.0f}, {56.0f, 0.0f});
    Engine::UiImage* icon = Decor("Icon", iconBack->transform(), nullptr, Color::white(), {0.5f, 0.5f}, {80.0f, 80.0f});
    Engine::UiImage* fill = ProgressTrack("Progress", pill->transform(), {0.0f, 0.5f}, {330.0f, 28.0f}, {285.0f, 0.0f});
    fill->SetColor(Palette::Video);
    Engine::Label* counter = HubWidgets::Line("Counter", pill->transform(), "", 50.0f, {1.0f, 0.5f}, {130.0f, 80.0f}, {-76.0f, 0.0f});
    // The counter starts empty and hidden; the panel gets the label and can switch it on.
    counter->gameObject()->SetActive(false);
    panel->SetParts(counter, fill, icon);
    std::vector<UI::StageProgressPanel::ToolIcon> icons;
    // Walks the enum by number from 0 through Light, so it relies on consecutive values. An
    // enumerator numbered above Light gets no picture until this bound is raised.
    for (int tool = 0; tool <= static_cast<int>(UI::EStageProgressToolIcon::Light); ++tool) {
        const auto value = static_cast<UI::EStageProgressToolIcon>(tool);
        icons.push_back({value, DetailingHudArt::ToolPicture(value)});
    }
    panel->SetIcons(std::move(icons));
    panel->SetIconHeight(80.0f);
}

// The ring of RingBack and fill frames, centred on its root.
UI::RingFillImage* Ring(Engine::Transform* root, float size)
{
    // The backing disc is created before the fill, which puts it first among the root's children
    // and so beneath the arc.
    Decor("Back", root, DetailingHudArt::RingBack(), Color::white(), {0.5f, 0.5f}, {size, size});
    Engine::UiImage* image = Decor("Fill", root, nullptr, Palette::Go, {0.5f, 0.5f}, {size, size});
    auto* ring = image->gameObject()->AddComponent<UI::RingFillImage>();
    // The frame function is passed, not the frames, so the 41 pictures need not be drawn while the
    // HUD is built. Frames 0 to 40 give 40 steps from empty to full.
    ring->SetParts(image, DetailingHudArt::RingFrameCount, &DetailingHudArt::RingFrame);
    return ring;
}

// The ring's root is anchored at the bottom left corner with no offset, and the panel gets its
// rect along with the ring, so a position set on it is measured from that corner. The default
// green of Ring is replaced through the ring component.
void BuildActionProgressPanel(Engine::Transform* root, UI::ActionProgressPanel* panel)
{
    Engine::GameObject* ringRoot = Placed("Ring", root, {0.0f, 0.0f}, {150.0f, 150.0f});
    UI::RingFillImage* ring = Ring(ringRoot->transform(), 150.0f);
    ring->SetColor(Palette::Accent);
    panel->SetParts(Rect(ringRoot), ring);
}

void BuildClientHappinessPanel(Engine::Transform* root, UI::ClientHappinessPanel* panel)
{
    // The card takes the same top edge, 410, as the stage progress card. Across its 860 units the
    // sad face covers 24 to 100, the scale 120 to 740 and the happy face 760 to 836.
    Engine::UiImage* card = HubWidgets::Panel("Card", root, Palette::Panel, {0.5f, 1.0f}, {860.0f, 130.0f}, {0.0f, -UnderTopBar - 65.0f}, 48);
    card->SetRaycastTarget(false);
    Decor("Sad", card->transform(), DetailingHudArt::Face(false), Color::white(), {0.0f, 0.5f}, {76.0f, 76.0f}, {62.0f, -8.0f});
    Decor("Happy", card->transform(), DetailingHudArt::Face(true), Color::white(), {1.0f, 0.5f}, {76.0f, 76.0f}, {-62.0f, -8.0f});
    constexpr float scaleWidth = 620.0f;
    Engine::UiImage* scale = Decor("Scale", card->transform(), DetailingHudArt::HappinessScale(static_cast<int>(scaleWidth), 34),
                                   Color::white(), {0.5f, 0.5f}, {scaleWidth, 34.0f}, {0.0f, -18.0f});
    // The scale has to fill its whole 620 x 34 rect, because the pointer area laid over it has
    // exactly that size and pointer positions must match the colours.
    scale->SetPreserveAspect(false);
    Engine::GameObject* area = Placed("PointerArea", scale->transform(), {0.5f, 0.5f}, {scaleWidth, 34.0f});
    Engine::UiImage* pointer = Decor("Pointer", area->transform(), DetailingHudArt::ScalePointer(), Color::white(), {0.0f, 1.0f}, {40.0f, 46.0f});
    Engine::RectTransform* pointerRect = pointer->rectTransform();
    // Anchored to the area's top left corner with the pivot at its own bottom middle, the pointer
    // stands with its tip on the scale's upper edge. Its x is then a plain distance along the
    // scale, 0 to 620, and it starts at 310, the middle.
    pointerRect->SetPivot({0.5f, 0.0f});
    pointerRect->SetAnchoredPosition({scaleWidth * 0.5f, 0.0f});
    panel->SetParts(Rect(area), pointerRect);
}

void BuildFamePanel(Engine::Transform* root, UI::FamePanel* panel)
{
    // Sits one 24-unit gap below the happiness card: 410 + 130 + 24 puts its top at 564, and half
    // its height of 96 puts its centre at 612. The 130 repeats that card's height.
    Engine::UiImage* card = HubWidgets::Panel("Card", root, Palette::Panel, {0.5f, 1.0f}, {620.0f, 96.0f}, {0.0f, -UnderTopBar - 130.0f - 24.0f - 48.0f}, 48);
    card->SetRaycastTarget(false);
    // Cell 6 of the shared text sheet holds the experience star; the number must match the cell
    // filled in HubArt::TextSprites.
    Decor("Star", card->transform(), HubArt::TextSprites()->Get(6), Color::white(), {0.0f, 0.5f}, {70.0f, 70.0f}, {52.0f, 0.0f});
    Engine::UiImage* fill = ProgressTrack("Fame", card->transform(), {0.0f, 0.5f}, {500.0f, 32.0f}, {345.0f, 0.0f});
    fill->SetColor(Palette::Accent);
    panel->SetParts(fill);
}

// One camera-view button: a rounded pill at the screen's edge with the turn and its degrees.
std::pair<Engine::Button*, Engine::Label*> ViewButton(const std::string& name, Engine::Transform* root, bool next)
{
    // The next flag picks the side: the anchor goes to the right or left edge and the offset
    // changes sign. A centre 95 units in leaves a 20-unit margin beside the 150-unit pill.
    Engine::UiImage* face = HubWidgets::Panel(name, root, Color(0.09f, 0.1f, 0.15f, 0.72f), {next ? 1.0f : 0.0f, 0.42f}, {150.0f, 200.0f},
                                              {next ? -95.0f : 95.0f, 0.0f}, 40);
    Decor("Icon", face->transform(), DetailingHudArt::TurnArrow(next), Color::white(), {0.5f, 0.5f}, {92.0f, 92.0f}, {0.0f, 30.0f});
    // The angle text starts empty. The label is returned with the button so the panel can write
    // the degrees.
    Engine::Label* label = HubWidgets::Line("Angle", face->transform(), "", 44.0f, {0.5f, 0.0f}, {130.0f, 56.0f}, {0.0f, 42.0f});
    auto* button = face->gameObject()->AddComponent<Engine::Button>();
    button->SetTargetGraphic(face);
    Core::ButtonClickSFX::AddTo(*button);
    return {button, label};
}

void BuildNextPreviousButtonsPanel(Engine::Transform* root, UI::NextPreviousButtonsPanel* panel)
{
    // The false flag makes the left button and true the right one; SetParts takes the previous
    // pair first, then the next pair.
    const auto [previous, previousText] = ViewButton("PreviousButton", root, false);
    const auto [next, nextText] = ViewButton("NextButton", root, true);
    panel->SetParts(previous, previousText, next, nextText);
}

// One button with a localisation key for its caption; the panel keeps the pointer that
// HubWidgets::Button returns.
void BuildSkipStagePanel(Engine::Transform* root, UI::SkipStagePanel* panel)
{
    panel->SetParts(HubWidgets::Button("ContinueButton", root, "button_continue", Palette::Go, {0.5f, 0.0f}, {560.0f, 156.0f}, {0.0f, 230.0f}, 64.0f));
}

} // namespace

std::vector<UI::ManagedPanelRegistrationData> DetailingHudTemplates()
{
    // Each entry ties a panel class to the builder that fills its root. The builder's second
    // parameter has to be a pointer to that same class.
    return {
        PanelRegistration<UI::DetailingPanel>("DetailingPanel", BuildDetailingPanel, false),
        PanelRegistration<UI::StageProgressPanel>("StageProgressPanel", BuildStageProgressPanel, false),
        PanelRegistration<UI::ActionProgressPanel>("ActionProgressPanel", BuildActionProgressPanel, false),
        PanelRegistration<UI::ClientHappinessPanel>("ClientHappinessPanel", BuildClientHappinessPanel, false),
        PanelRegistration<UI::FamePanel>("FamePanel", BuildFamePanel, false),
        PanelRegistration<UI::NextPreviousButtonsPanel>("NextPreviousButtonsPanel", BuildNextPreviousButtonsPanel, false),
        PanelRegistration<UI::SkipStagePanel>("SkipStagePanel", BuildSkipStagePanel, false),
    };
}

void BuildDetailingControls(Engine::Transform* canvas)
{
    // Built inactive so every part is set before anything wakes.
    Engine::GameObject* controls = Node("DetailingControls", canvas, false);
    Rect(controls)->Stretch();

    Engine::GameObject* touch = Node("TouchOperation", controls->transform());
    Rect(touch)->Stretch();
    // Anchored at the canvas corner without an offset, so the controller can place the ring by
    // setting a position measured from there.
    Engine::GameObject* ringRoot = Placed("Ring", touch->transform(), {0.0f, 0.0f}, {170.0f, 170.0f});
    UI::ColorGradient gradient;
    gradient.Keys = {{0.0f, Palette::Accent}, {1.0f, Palette::Go}};
    touch->AddComponent<UI::TouchOperationController>()->SetParts(Rect(ringRoot), Ring(ringRoot->transform(), 170.0f), gradient);

    Engine::GameObject* aim = Node("Crosshair", controls->transform());
    Rect(aim)->Stretch();
    Engine::GameObject* marker = Placed("Marker", aim->transform(), {0.0f, 0.0f}, {80.0f, 80.0f});
    // Captures the marker by reference, which is fine as it is called only inside this function.
    // All four corners start at the marker's centre; the crosshair component receives them to
    // arrange.
    auto corner = [&](const std::string& name, bool left, bool top) {
        return Decor(name, marker->transform(), DetailingHudArt::CrosshairCorner(left, top), Color::white(), {0.5f, 0.5f}, {30.0f, 30.0f});
    };
    auto* crosshair = marker->AddComponent<UI::Crosshair>();
    // C++ does not fix the order in which arguments are evaluated, so the corners may become
    // children in a different order from one compiler to another. Find them by name or by these
    // parameters, not by child index.
    crosshair->SetParts(corner("TopLeft", true, true), corner("TopRight", false, true), corner("BottomLeft", true, false),
                        corner("BottomRight", false, false));
    crosshair->SetSize(22.0f);
    aim->AddComponent<UI::CrosshairController>()->SetCrosshair(crosshair);
    // Has to stay last: from here on both controllers can wake, and they need their ring, gradient
    // and crosshair by then.
    controls->SetActive(true);
}

} // namespace Content
