/*
 * Puts the boot scene's objects together in code: first a consent object that carries the wrapper
 * and two start-up components, with both dialogs as its children, then a separate Bootstrap
 * object. The small helpers stack up: a positioned node, a text on it, a button made of both, and
 * a popup shell that each dialog fills with its own parts. Each dialog component is added after
 * its widgets and receives them through SetParts. The caller gets pointers to the main components
 * back.
 */
#include "content/scenes/BootScene.h"

#include "core/boot/Bootstrap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiImage.h"
#include "services/consent/AgePopup.h"
#include "services/consent/ConsentLayerDialog.h"
#include "services/consent/VQJ_Usercentrics_Manager.h"
#include "services/platform/AttributionInit.h"
#include "services/platform/SocialSdkInitializer.h"

#include <string>

namespace Content {
namespace {

using namespace Engine;

// Equal anchor corners make size the real size of the box, placed by an offset from that anchor.
// Anchors {0, 0} to {1, 1} with zero size fill the parent instead, as the backdrop and the slider
// fill do.
GameObject* Node(const std::string& name, GameObject* parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 size, Vector2 position)
{
    GameObject* go = GameObject::Create(name, parent->transform());
    auto* rect = go->AddComponent<RectTransform>();
    rect->SetAnchors(anchorMin, anchorMax);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return go;
}

// Text on the dialogs' light panels; the buttons' labels are set light again.
const Color PanelTextColor(0.12f, 0.13f, 0.16f, 1);

// The label ignores raycasts so that a press on a button's caption reaches the button beneath it.
Label* Text(const std::string& name, GameObject* parent, Vector2 size, Vector2 position, float fontSize)
{
    GameObject* go = Node(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, size, position);
    auto* label = go->AddComponent<Label>();
    label->SetColor(PanelTextColor);
    label->SetFontSize(fontSize);
    label->SetAlignment(TextAlignment::Center);
    label->SetWordWrapping(true);
    label->SetRaycastTarget(false);
    return label;
}

Button* MakeButton(const std::string& text, GameObject* parent, Vector2 position, const Color& color)
{
    GameObject* go = Node(text + " Button", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {380, 120}, position);
    go->AddComponent<UiImage>()->SetColor(color);
    auto* button = go->AddComponent<Button>();
    Label* label = Text("Label", go, {380, 120}, {0, 0}, 44);
    // The unchecked cast relies on Node having given the object a RectTransform. Any label
    // reaching this line must therefore come from Text.
    static_cast<RectTransform*>(label->transform())->Stretch();
    label->SetColor(Color::white());
    label->SetText("<b>" + text + "</b>");
    return button;
}

// A full-screen overlay canvas with a dimmed backdrop and a centred panel; built inactive.
GameObject* Popup(const std::string& name, GameObject* parent, int sortingOrder, GameObject*& panel)
{
    // The root starts inactive, so the finished popup stays hidden until something activates it.
    // The panel goes back through the reference parameter, because callers hang their widgets on
    // it rather than on the root.
    GameObject* root = GameObject::Create(name, parent->transform(), false);
    root->AddComponent<RectTransform>();
    root->AddComponent<Canvas>()->SetSortingOrder(sortingOrder);
    root->AddComponent<CanvasScaler>();
    GameObject* backdrop = Node("Backdrop", root, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    backdrop->AddComponent<UiImage>()->SetColor(Color(0, 0, 0, 0.6f));
    panel = Node("Panel", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {900, 700}, {0, 0});
    panel->AddComponent<UiImage>()->SetColor(Color(0.95f, 0.95f, 0.97f, 1));
    return root;
}

// Rows are offsets from the centre of a 700 high panel, so they must stay within -350 to 350. The
// question covers 160 to 280, the age 20 to 140, the slider -90 to -30 and the button -280 to
// -160.
Services::Consent::AgePopup* BuildAgePopup(GameObject* parent)
{
    GameObject* panel = nullptr;
    GameObject* root = Popup("AgePopup", parent, 1100, panel);
    Label* question = Text("Question", panel, {800, 120}, {0, 220}, 56);
    Label* age = Text("Age", panel, {300, 120}, {0, 80}, 72);
    GameObject* sliderObject = Node("AgeSlider", panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {760, 60}, {0, -60});
    sliderObject->AddComponent<UiImage>()->SetColor(Color(0.7f, 0.72f, 0.78f, 1));
    GameObject* fill = Node("Fill", sliderObject, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    fill->AddComponent<UiImage>()->SetColor(Color(0.2f, 0.5f, 0.95f, 1));
    auto* slider = sliderObject->AddComponent<Slider>();
    // The fill is a child stretched over the slider's own background image; the slider needs it as
    // a RectTransform to show its value.
    slider->SetFillRect(static_cast<RectTransform*>(fill->transform()));
    Button* confirm = MakeButton("OK", panel, {0, -220}, Color(0.2f, 0.65f, 0.3f, 1));
    auto* popup = root->AddComponent<Services::Consent::AgePopup>();
    popup->SetParts(question, confirm, slider, age);
    return popup;
}

// The two buttons are 380 wide and centred at -210 and 210, so they span -400 to -20 and 20 to
// 400: a gap of 40 between them, inside a panel that reaches 450 each way.
Services::Consent::ConsentLayerDialog* BuildConsentDialog(GameObject* parent)
{
    GameObject* panel = nullptr;
    GameObject* root = Popup("ConsentDialog", parent, 1100, panel);
    Label* text = Text("Text", panel, {800, 360}, {0, 120}, 44);
    Button* accept = MakeButton("Accept all", panel, {-210, -220}, Color(0.2f, 0.65f, 0.3f, 1));
    Button* deny = MakeButton("Deny all", panel, {210, -220}, Color(0.55f, 0.55f, 0.6f, 1));
    auto* dialog = root->AddComponent<Services::Consent::ConsentLayerDialog>();
    dialog->SetParts(text, accept, deny);
    return dialog;
}

} // namespace

BootSceneObjects BuildBootScene()
{
    BootSceneObjects objects;
    // The wrapper comes first, so it is live before the start-up components beside it wake.
    GameObject* consent = GameObject::Create("Usercentrics");
    objects.consent = consent->AddComponent<Services::Consent::VQJ_Usercentrics_Manager>();
    consent->AddComponent<Services::SocialSdkInitializer>();
    consent->AddComponent<Services::AttributionInit>();
    objects.agePopup = BuildAgePopup(consent);
    objects.consentDialog = BuildConsentDialog(consent);
    // Called once the wrapper, its neighbours and both dialogs exist, and before the Bootstrap
    // object is made.
    objects.consent->SetDefaultSetting();

    GameObject* boot = GameObject::Create("Bootstrap");
    objects.bootstrap = boot->AddComponent<Core::Boot::Bootstrap>();
    return objects;
}

} // namespace Content
