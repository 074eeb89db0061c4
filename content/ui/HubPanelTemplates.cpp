/*
 * Builds the widget trees of the hub's screens and popups in code. Each Build function gets a root
 * transform and the panel component, creates the widgets under that root, gathers pointers to them
 * in a parts struct or passes them directly, and hands them over with SetParts as its last step,
 * so the panel code never has to search the tree. Repeated rows, such as delivery cards and job
 * cards, are Engine::Template objects whose lambda builds one inactive row under a given parent.
 * HubPanelTemplates ties panel types, names and builders together, and PreviewSceneTemplate makes
 * a separate camera rig for the car previews. Siblings are created back to front, so moving a
 * creation line can change what covers what.
 */
#include "content/ui/HubPanelTemplates.h"

#include "career/garages/GaragesCollection.h"
#include "content/shaders/UiGrayscaleShader.h"
#include "content/ui/HubArt.h"
#include "content/ui/HubWidgets.h"
#include "content/ui/PanelRegistration.h"
#include "content/ui/UiArt.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeName.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuild.h"
#include "ui/gameplay/AcceptOrderPopupPanel.h"
#include "ui/gameplay/CarPreviewIcon.h"
#include "ui/gameplay/DetailingStageInfo.h"
#include "ui/gameplay/JobView.h"
#include "ui/gameplay/JobsPanel.h"
#include "ui/gameplay/PreviewGenerator.h"
#include "ui/gameplay/PreviewGeneratorController.h"
#include "ui/hub/BuyGaragePopupPanel.h"
#include "ui/hub/DeliveryIndicator.h"
#include "ui/hub/MainPanel.h"
#include "ui/hub/NoParkingSlotPopupPanel.h"
#include "ui/hub/OpenOptionsButton.h"
#include "ui/hub/ParkingButtonIndicator.h"
#include "ui/hub/ParkingDeliveryCarsView.h"
#include "ui/hub/ParkingDeliverySlotView.h"
#include "ui/hub/ParkingGameJobSlotView.h"
#include "ui/hub/ParkingPanel.h"
#include "ui/hub/ParkingSlotViews.h"
#include "ui/hub/ParkingTuningCarsView.h"
#include "ui/hub/WorldMapAuctions.h"
#include "ui/hub/WorldMapCarDealer.h"
#include "ui/hub/WorldMapGarage.h"
#include "ui/hub/WorldMapOrder.h"
#include "ui/hub/WorldMapOrdersManager.h"
#include "ui/hub/WorldMapPanel.h"
#include "ui/hub/common/CharacterPortrait.h"
#include "ui/hub/common/GameJobTasksView.h"
#include "ui/hub/common/LevelWidget.h"
#include "ui/hub/common/PremiumPacksButton.h"
#include "ui/hub/common/PremiumShopButton.h"
#include "ui/hub/common/PriceInfoText.h"

#include <string>
#include <vector>

namespace Content {

using namespace Engine::UiBuild;
using namespace HubArt::Palette;
using Engine::Color;
using Engine::Vector2;
using HubWidgets::Line;

using namespace HubWidgets::Anchors;
using HubWidgets::Dim;

namespace {

// One material instance serves the order pins, the accept popup and the main bar. A property
// changed on it through one of these users shows in the others too, so make a separate material
// for a variation.
std::shared_ptr<Engine::Material> Grayscale()
{
    // The lambda runs on the first call and the static then keeps the material alive until the
    // program ends. Later calls return another shared pointer to the same object.
    static const std::shared_ptr<Engine::Material> material = [] {
        auto m = std::make_shared<Engine::Material>(UiGrayscaleShader::Name);
        m->SetName("UIGrayscale");
        m->SetTransparent(true);
        // With culling off both faces are drawn, so an element mirrored by a negative scale stays
        // visible.
        m->SetCullMode(Engine::CullMode::Off);
        return m;
    }();
    return material;
}

// A car preview icon on an image of that size.
UI::CarPreviewIcon* CarPreview(const std::string& name, Engine::Transform* parent, Vector2 anchor, Vector2 size, Vector2 offset)
{
    // Callers pass sizes close to 8:5 (600 by 375, 300 by 188, 170 by 106). A size of another
    // shape does not distort the picture, because the aspect is preserved; it leaves empty margins
    // instead.
    Engine::UiImage* image = Box(name, parent, Color::white());
    image->SetPreserveAspect(true);
    // The preview lies on top of cards and buttons, so it must let taps through to the graphic
    // below it.
    image->SetRaycastTarget(false);
    Place(image->gameObject(), anchor, size, offset);
    // The component sits on the same object as the image it fills, so hiding that object hides
    // both.
    auto* icon = image->gameObject()->AddComponent<UI::CarPreviewIcon>();
    icon->SetImage(image);
    return icon;
}

// Builds a white disc with a smaller image centred on it, which leaves a rim of 6 units: size 190
// gives an inner image of 178, size 78 one of 66. The returned component belongs to the inner
// image, so moving or hiding its object leaves the ring in place; the ring is its parent.
UI::CharacterPortrait* Portrait(const std::string& name, Engine::Transform* parent, Vector2 anchor, float size, Vector2 offset)
{
    Engine::UiImage* ring = Box(name + "Ring", parent, Color::white());
    ring->SetSprite(HubArt::Circle(static_cast<int>(size)));
    ring->SetRaycastTarget(false);
    Place(ring->gameObject(), anchor, {size, size}, offset);
    // The circle sprite is a placeholder until the portrait component puts another sprite on this
    // image.
    Engine::UiImage* image = HubWidgets::Icon(name, ring->transform(), HubArt::Circle(static_cast<int>(size)), Center, {size - 12.0f, size - 12.0f});
    auto* portrait = image->gameObject()->AddComponent<UI::CharacterPortrait>();
    portrait->SetImage(image);
    return portrait;
}

// -- stage strip of the order popup
Engine::Template StageIconTemplate()
{
    // The row is left inactive, so a copy stays hidden until something activates it. The left
    // anchor lets the strip position icons by their distance from its left edge.
    return Engine::Template([](Engine::Transform* parent) {
        Engine::UiImage* bg = Box("StageIcon", parent, Color::white());
        bg->SetSprite(HubArt::RoundedRect(104, 104, 26));
        bg->gameObject()->SetActive(false);
        Place(bg->gameObject(), Left, {104.0f, 104.0f});
        // No sprite is known at build time, so the icon starts with null and needs one before the
        // row is shown.
        HubWidgets::Icon("Icon", bg->transform(), nullptr, Center, {76.0f, 76.0f});
        // Unlike the other UI components built here, this one is given no references. Look at how
        // it finds its background and icon before changing the names or nesting of this row.
        bg->gameObject()->AddComponent<UI::DetailingStageInfo>();
        return bg->gameObject();
    });
}

// Used beside StageIconTemplate in the order popup's stage strip. It shares the left anchor with
// the icons, so positions of both are measured from the same edge.
Engine::Template ArrowTemplate()
{
    return Engine::Template([](Engine::Transform* parent) {
        Engine::UiImage* arrow = HubWidgets::Icon("Arrow", parent, HubArt::Arrow(), Left, {28.0f, 40.0f});
        arrow->gameObject()->SetActive(false);
        return arrow->gameObject();
    });
}

// ---------------------------------------------------------------- world map
struct PinPlace {
    // Compared for exact equality with the Id of a garage from the collection; a spelling
    // difference counts as no match.
    std::string garageId;
    // Offset of the pin's centre from the centre of the 1080 by 1920 pin area, with x to the right
    // and y upwards.
    Vector2 position;
};

// Fixed map positions, looked up by id in BuildWorldMapPanel. A garage added to the collection
// needs a row here as well, or its pin lands at the centre of the map.
const std::vector<PinPlace>& GaragePlaces()
{
    // A garage pin is 380 wide, so x has to stay within 540 - 190 = 350 either way to keep the pin
    // inside the 1080 wide area. The largest value here, 330, leaves 20 units.
    static const std::vector<PinPlace> places = {
        {"garage_gaming", {0.0f, 520.0f}}, {"garage_vexmor", {330.0f, -80.0f}}, {"garage_harbor", {-180.0f, 60.0f}},
        {"garage_desert", {80.0f, -640.0f}},
    };
    return places;
}

// The length of this list decides how many order pins exist: one is built for each position and
// the manager receives them in this order. Adding a position adds a pin.
const std::vector<Vector2>& OrderPlaces()
{
    // An order pin is 220 wide, so x may go up to 540 - 110 = 430 either way before the pin leaves
    // the 1080 wide area; the largest here is 360.
    static const std::vector<Vector2> places = {{360.0f, 510.0f}, {-300.0f, 420.0f}, {330.0f, 170.0f}, {-150.0f, -300.0f}, {350.0f, -420.0f}};
    return places;
}

// Builds one garage pin with the widgets for its different states already in place, and leaves it
// to WorldMapGarage to decide which of them show. The view sits on the pin's outer object, so it
// can switch the children without switching itself off.
UI::WorldMapGarage* BuildGaragePin(Engine::Transform* parent, const Career::GarageInfo& garage, Vector2 position)
{
    Engine::GameObject* pin = Placed("Garage_" + garage.Id, parent, Center, {380.0f, 300.0f}, position);
    // The glow is created before the icon so that it lies behind it. Both are centred at (0, 40),
    // and 220 against 170 leaves 25 units of glow visible around the icon's rect.
    Engine::UiImage* glow = HubWidgets::Icon("SelectedGlow", pin->transform(), HubArt::Circle(220), Center, {220.0f, 220.0f}, {0.0f, 40.0f});
    glow->SetColor(Color(1.0f, 0.85f, 0.3f, 0.55f));
    Engine::UiImage* icon = HubWidgets::Icon("GarageButton", pin->transform(), HubArt::GarageIcon(false), Center, {170.0f, 170.0f}, {0.0f, 40.0f});
    // The button below needs a graphic that receives taps, so the icon has to be a raycast target.
    icon->SetRaycastTarget(true);
    Engine::UiImage* namePlate = HubWidgets::Panel("NamePlate", pin->transform(), Color(0.09f, 0.1f, 0.15f, 0.88f), Center, {360.0f, 70.0f},
                                                   {0.0f, -85.0f}, 35);
    // The plate is wider than the icon, so it would swallow taps if it were left as a raycast
    // target.
    namePlate->SetRaycastTarget(false);
    Engine::Label* name = Line("Name", namePlate->transform(), "", 34.0f, Center, {330.0f, 60.0f});
    // Placed at (0, -85), the same centre as the name plate, so while it is shown it covers the
    // middle of the plate.
    Engine::UiImage* partner = HubWidgets::Icon("PartnerLabel", pin->transform(), HubArt::PartnerLabel(), Center, {260.0f, 65.0f}, {0.0f, -85.0f});
    Engine::UiImage* owned = HubWidgets::Icon("OwnedIcon", pin->transform(), HubArt::OwnedBadge(), Center, {70.0f, 70.0f}, {70.0f, 100.0f});
    // The button is on the icon, not on the pin, so the tap area is the 170 unit square and not
    // the whole 380 by 300 pin. That keeps neighbouring pins reachable where their outer rects
    // come close.
    auto* button = icon->gameObject()->AddComponent<Engine::Button>();
    button->SetTargetGraphic(icon);
    auto* view = pin->AddComponent<UI::WorldMapGarage>();
    view->SetGarageInfo(garage);
    UI::WorldMapGarage::Parts parts;
    parts.GarageIcon = icon;
    // Both looks are handed over so that the view can swap the sprite on the existing icon. The
    // icon was built with the normal one.
    parts.NormalSprite = HubArt::GarageIcon(false);
    parts.PartnerSprite = HubArt::GarageIcon(true);
    parts.SelectedGlow = glow;
    parts.NameLabel = name;
    parts.PartnerLabel = partner;
    parts.OwnedIcon = owned->gameObject();
    parts.Button = button;
    view->SetParts(parts);
    return view;
}

// Builds one order pin in two levels: the outer object carries WorldMapOrder, and the visuals hang
// under Root. Root can therefore be hidden or scaled without switching off or distorting the
// object that holds the view.
UI::WorldMapOrder* BuildOrderPin(Engine::Transform* parent, int index, Vector2 position)
{
    Engine::GameObject* pin = Placed("Order " + std::to_string(index), parent, Center, {220.0f, 300.0f}, position);
    Engine::GameObject* root = Placed("Root", pin->transform(), Center, {220.0f, 300.0f});
    Engine::UiImage* bubble = HubWidgets::Icon("OrderCard", root->transform(), HubArt::OrderBubble(false), Center, {200.0f, 240.0f}, {0.0f, 10.0f});
    bubble->SetRaycastTarget(true);
    // The bubble fills its 200 by 240 rect exactly, so the other widgets can be placed against
    // fixed edges.
    bubble->SetPreserveAspect(false);
    UI::CarPreviewIcon* car = CarPreview("Car", root->transform(), Center, {170.0f, 106.0f}, {0.0f, 40.0f});
    Engine::UiImage* characterBg = HubWidgets::Icon("CharacterBackground", root->transform(), HubArt::Circle(84), Center, {84.0f, 84.0f},
                                                    {-82.0f, 118.0f});
    // The portrait's ring is 78 units on a disc of 84, which leaves a border of 3. It is a child
    // of the disc, so hiding the disc hides the customer as well.
    UI::CharacterPortrait* character = Portrait("Character", characterBg->transform(), Center, 78.0f, {});
    // White is a neutral start; the three tier colours are passed to the view further down.
    Engine::UiImage* tierBg = HubWidgets::Panel("TierBackground", root->transform(), Color::white(), Center, {150.0f, 50.0f}, {10.0f, 128.0f}, 25);
    tierBg->SetRaycastTarget(false);
    Engine::Label* tier = Line("Tier", tierBg->transform(), "", 30.0f, Center, {136.0f, 44.0f});
    Engine::UiImage* pricePlate = HubWidgets::Panel("PricePlate", root->transform(), Color(0.09f, 0.1f, 0.15f, 0.92f), Center, {190.0f, 62.0f},
                                                    {0.0f, -112.0f}, 31);
    pricePlate->SetRaycastTarget(false);
    Engine::Label* price = Line("Price", pricePlate->transform(), "", 36.0f, Center, {176.0f, 56.0f});
    // The price component shares the label's object and writes to that same label, so it can be
    // reached through parts.PriceLabel.
    price->gameObject()->AddComponent<UI::PriceInfoText>()->SetLabel(price);
    // Centred on the car preview at (0, 40) and created after it, so the lock is drawn over the
    // car.
    Engine::UiImage* lock = HubWidgets::Icon("Lock", root->transform(), HubArt::Lock(), Center, {80.0f, 80.0f}, {0.0f, 40.0f});
    Engine::UiImage* levelRoot = HubWidgets::Panel("RequiresLevel", root->transform(), Alert, Center, {170.0f, 52.0f}, {0.0f, -40.0f}, 26);
    levelRoot->SetRaycastTarget(false);
    Engine::Label* level = Line("Level", levelRoot->transform(), "", 30.0f, Center, {156.0f, 46.0f});
    // The bubble is both the tap area and the target graphic. The plates created on top of it have
    // raycasts switched off, which lets a tap on the price or the tier reach this button.
    auto* button = bubble->gameObject()->AddComponent<Engine::Button>();
    button->SetTargetGraphic(bubble);
    auto* view = pin->AddComponent<UI::WorldMapOrder>();
    UI::WorldMapOrder::Parts parts;
    parts.PopupImage = bubble;
    // The bubble sprite comes in two forms, and the view gets both so that it can change
    // PopupImage when the level requirement changes.
    parts.DefaultSprite = HubArt::OrderBubble(false);
    parts.RequiresLevelSprite = HubArt::OrderBubble(true);
    parts.Root = root->transform();
    parts.RequiresLevelRoot = levelRoot->gameObject();
    parts.RequiresLevelLabel = level;
    parts.TierLabel = tier;
    parts.TierBackground = tierBg;
    parts.Tier1Color = Go;
    parts.Tier2Color = Video;
    parts.Tier3Color = Premium;
    parts.DefaultTextColor = Text;
    // Tier 3 has its own text colour, a pale yellow, while DefaultTextColor covers the rest.
    parts.Tier3TextColor = Color(1.0f, 0.93f, 0.6f);
    parts.CharacterBackground = characterBg->gameObject();
    parts.Character = character;
    parts.LockImage = lock;
    parts.CarPreview = car;
    parts.PriceLabel = price;
    parts.Button = button;
    parts.GrayscaleMaterial = Grayscale();
    view->SetParts(parts);
    return view;
}

// Anchored to the bottom left corner. With its centre at x = 180 and a width of 300, the card
// starts 180 - 150 = 30 units from the screen edge. The card itself is the button, so a tap on its
// background counts.
UI::WorldMapCarDealer* BuildDealerCard(Engine::Transform* parent)
{
    Engine::UiImage* card = HubWidgets::Panel("CarDealerCard", parent, Panel, {0.0f, 0.0f}, {300.0f, 220.0f}, {180.0f, 330.0f}, 30);
    HubWidgets::Icon("Icon", card->transform(), HubArt::DealerIcon(), Top, {120.0f, 120.0f}, {0.0f, -70.0f});
    Engine::Label* level = Line("Level", card->transform(), "", 34.0f, Bottom, {270.0f, 60.0f}, {0.0f, 40.0f});
    auto* button = card->gameObject()->AddComponent<Engine::Button>();
    button->SetTargetGraphic(card);
    auto* view = card->gameObject()->AddComponent<UI::WorldMapCarDealer>();
    view->SetButton(button);
    view->SetLevelLabel(level);
    return view;
}

// Mirrors the dealer card on the right side, with the same size and the same 30 unit margin.
// Change both together to keep the map symmetrical.
UI::WorldMapAuctions* BuildAuctionsCard(Engine::Transform* parent)
{
    Engine::UiImage* card = HubWidgets::Panel("AuctionsCard", parent, Panel, {1.0f, 0.0f}, {300.0f, 220.0f}, {-180.0f, 330.0f}, 30);
    HubWidgets::Icon("Icon", card->transform(), HubArt::AuctionIcon(), Top, {120.0f, 120.0f}, {0.0f, -70.0f});
    Engine::Label* stars = Line("Stars", card->transform(), "", 34.0f, Bottom, {130.0f, 60.0f}, {-70.0f, 40.0f});
    Engine::Label* ranking = Line("Ranking", card->transform(), "", 34.0f, Bottom, {130.0f, 60.0f}, {70.0f, 40.0f});
    auto* button = card->gameObject()->AddComponent<Engine::Button>();
    button->SetTargetGraphic(card);
    auto* view = card->gameObject()->AddComponent<UI::WorldMapAuctions>();
    view->SetButton(button);
    // Ranking comes first, although the stars label is built first and stands on the left. Both
    // arguments are labels, so swapping them would compile and show the values in the wrong
    // places.
    view->SetLabels(ranking, stars);
    return view;
}

// Creates the map picture first, then the title, the garage pins, the order pins, the two cards
// and the back button, so that later ones lie above earlier ones. The pins are complete, with
// their parts set, before the panel receives them.
void BuildWorldMapPanel(Engine::Transform* root, UI::WorldMapPanel* panel)
{
    Engine::UiImage* map = Box("Map", root, Color::white());
    map->SetSprite(HubArt::WorldMap());
    // The picture follows the size of the root while the pins live in a fixed 1080 by 1920 area.
    // On a root of another shape the picture stretches but the pins keep their distances from the
    // centre.
    map->rectTransform()->Stretch();

    // Shifted 60 to the right to clear the back button. On a 1080 wide root the banner starts at
    // 540 + 60 - 260 = 340, and the button ends at 140 + 110 = 250.
    Engine::UiImage* banner = HubWidgets::Panel("TitleBanner", root, Color(0.09f, 0.1f, 0.15f, 0.9f), Top, {520.0f, 100.0f}, {60.0f, -220.0f}, 50);
    Line("Title", banner->transform(), "worldmap_title", 52.0f, Center, {480.0f, 90.0f});

    UI::WorldMapPanel::Parts parts;
    Engine::GameObject* garages = Placed("Garages", root, Center, {1080.0f, 1920.0f});
    for (const Career::GarageInfo& garage : Career::GaragesCollection::Load().Garages) {
        // This start value is what a garage without a row in GaragePlaces keeps. Two such garages
        // would cover each other at the centre.
        Vector2 place{0.0f, 0.0f};
        // The whole table is scanned, so with duplicate ids the last row would win. For
        // "garage_harbor" the loop ends with (-180, 60).
        for (const PinPlace& p : GaragePlaces())
            if (p.garageId == garage.Id) place = p.position;
        // The pins keep the order of the collection, whatever the order of the position table.
        parts.Garages.push_back(BuildGaragePin(garages->transform(), garage, place));
    }
    Engine::GameObject* orders = Placed("Orders", root, Center, {1080.0f, 1920.0f});
    std::vector<UI::WorldMapOrder*> pins;
    // The index runs from 0 and appears in the object's name, so the five pins are "Order 0" to
    // "Order 4".
    for (size_t i = 0; i < OrderPlaces().size(); ++i) pins.push_back(BuildOrderPin(orders->transform(), static_cast<int>(i), OrderPlaces()[i]));
    parts.Orders = orders->AddComponent<UI::WorldMapOrdersManager>();
    parts.Orders->SetOrders(pins);
    parts.CarDealer = BuildDealerCard(root);
    parts.Auctions = BuildAuctionsCard(root);

    Engine::GameObject* back = Placed("BackNavigation", root, {0.0f, 1.0f}, {220.0f, 100.0f}, {140.0f, -220.0f});
    // The wrapper is passed along with the button, so the panel can hide the whole navigation
    // block without touching the button's own state.
    parts.BackRoot = back;
    parts.BackButton = HubWidgets::Button("BackButton", back->transform(), "button_back", Muted, Center, {220.0f, 100.0f}, {}, 44.0f);
    panel->SetParts(parts);
}

// ---------------------------------------------------------------- order popup
void BuildAcceptOrderPopup(Engine::Transform* root, UI::AcceptOrderPopupPanel* panel)
{
    // The dimmer goes in first so that it lies behind the card. Measured from the top of the 1320
    // high card, the rows are: speech 50 to 250, car stage 290 to 710, stage strip 745 to 855,
    // rewards 875 to 985 and accept button 1100 to 1260. Making one row taller means moving those
    // below it.
    Dim(root);
    Engine::UiImage* card = HubWidgets::Panel("Card", root, Panel, Center, {960.0f, 1320.0f}, {0.0f, -40.0f}, 48);
    Engine::Transform* c = card->transform();
    UI::AcceptOrderPopupPanel::Parts parts;

    parts.CharacterIcon = Portrait("Customer", c, {0.0f, 1.0f}, 190.0f, {150.0f, -150.0f});
    Engine::UiImage* speech = HubWidgets::Panel("Speech", c, PanelLight, Top, {640.0f, 200.0f}, {120.0f, -150.0f}, 36);
    parts.OrderDescription = HubWidgets::Paragraph("OrderDescription", speech->transform(), "", 38.0f, Center, {590.0f, 170.0f});

    Engine::UiImage* stage = HubWidgets::Panel("CarStage", c, Color(0.27f, 0.31f, 0.44f, 1.0f), Top, {860.0f, 420.0f}, {0.0f, -500.0f}, 40);
    parts.CarPreview = CarPreview("CarPreview", stage->transform(), Center, {600.0f, 375.0f}, {0.0f, -10.0f});
    // The name reaches from -400 to 160 around the stage's centre, and the tier pill starts at
    // 200. A wider name box would run under the pill.
    parts.CarName = Line("CarName", stage->transform(), "", 50.0f, Top, {560.0f, 70.0f}, {-120.0f, -50.0f}, Engine::TextAlignment::Left);
    Engine::UiImage* tierPill = HubWidgets::Panel("TierPill", stage->transform(), Accent, {1.0f, 1.0f}, {200.0f, 64.0f}, {-130.0f, -50.0f}, 32);
    parts.Tier = Line("Tier", tierPill->transform(), "", 36.0f, Center, {180.0f, 56.0f}, {}, Engine::TextAlignment::Center, Ink);

    Engine::GameObject* strip = Placed("Stages", c, Top, {860.0f, 110.0f}, {0.0f, -800.0f});
    // The offset of 430 is half of the width of 860, so the left-anchored root covers the strip
    // exactly. If the width changes, the offset has to follow.
    Engine::GameObject* stages = Placed("StagesRoot", strip->transform(), Left, {860.0f, 110.0f}, {430.0f, 0.0f});
    parts.Stages = stages->AddComponent<UI::GameJobTasksView>();
    // The view gets templates instead of finished icons, because the number of stages depends on
    // the order. It creates icons and arrows under this rect.
    parts.Stages->SetParts(Rect(stages), StageIconTemplate(), ArrowTemplate(), {});

    Engine::UiImage* rewards = HubWidgets::Panel("Rewards", c, PanelLight, Top, {860.0f, 110.0f}, {0.0f, -930.0f}, 30);
    parts.GoldReward = Line("GoldReward", rewards->transform(), "", 48.0f, Left, {220.0f, 90.0f}, {200.0f, 0.0f}, Engine::TextAlignment::Left);
    HubWidgets::Icon("GoldIcon", rewards->transform(), UiArt::GoldCoin(), Left, {76.0f, 76.0f}, {60.0f, 0.0f});
    parts.PremiumReward = Line("PremiumReward", rewards->transform(), "", 48.0f, Left, {160.0f, 90.0f}, {450.0f, 0.0f}, Engine::TextAlignment::Left);
    HubWidgets::Icon("PremiumIcon", rewards->transform(), UiArt::PremiumGem(), Left, {70.0f, 70.0f}, {330.0f, 0.0f});
    HubWidgets::Icon("TimerIcon", rewards->transform(), HubArt::TimerIcon(), Right, {56.0f, 56.0f}, {-290.0f, 0.0f});
    // The text box starts 260 units from the right edge and the timer icon ends at 262, so the
    // left-aligned time begins right beside its icon.
    parts.Time = Line("Time", rewards->transform(), "", 38.0f, Right, {240.0f, 90.0f}, {-140.0f, 0.0f}, Engine::TextAlignment::Left, TextDim);

    parts.AcceptButton = HubWidgets::Button("AcceptButton", c, "", Go, Bottom, {640.0f, 160.0f}, {0.0f, 140.0f}, 56.0f);
    parts.AcceptButtonText = HubWidgets::LabelOf(parts.AcceptButton);
    // The width comes from the panel's own constant, so builder and panel agree on the space the
    // label has; do not replace it with a literal.
    parts.AcceptButtonText->rectTransform()->SetSizeDelta({UI::AcceptOrderPopupPanel::AcceptLabelWidth, 130.0f});
    // Slot 7 of the text sprite sheet is the rewarded video icon. The image starts at the centre
    // of the button, where the label is too.
    parts.AcceptButtonVideoIcon = HubWidgets::Icon("VideoIcon", parts.AcceptButton->transform(), HubArt::TextSprites()->Get(7), Center, {84.0f, 84.0f});
    // A child of the accept button, so it moves and hides with it. It covers 75 to 285 right of
    // the centre, inside the button's half width of 320.
    Engine::UiImage* level = HubWidgets::Panel("LevelBadge", parts.AcceptButton->transform(), Alert, Center, {210.0f, 90.0f}, {180.0f, 0.0f}, 45);
    parts.AcceptButtonLevel = level->gameObject();
    parts.AcceptButtonLevelText = Line("Level", level->transform(), "", 38.0f, Center, {190.0f, 80.0f});
    // The two colours go with the button's enabled and disabled look; the grayscale material is
    // passed next to them for the same panel.
    parts.AcceptTextColor = Text;
    parts.DisabledAcceptTextColor = TextDim;
    parts.GrayscaleMaterial = Grayscale();
    parts.CloseButton = HubWidgets::CloseButton(c);
    panel->SetParts(parts);
}

// ---------------------------------------------------------------- buy-garage popup
void BuildBuyGaragePopup(Engine::Transform* root, UI::BuyGaragePopupPanel* panel)
{
    // The popup has two groups of the card's full size: BuyElements for the purchase and
    // AcceptRewardsElements for the reward afterwards. They overlap, so one of them should be
    // active at a time. Title, preview and close button belong to the card and stay through both.
    Dim(root);
    Engine::UiImage* card = HubWidgets::Panel("Card", root, Panel, Center, {940.0f, 1280.0f}, {0.0f, -40.0f}, 48);
    Engine::Transform* c = card->transform();
    UI::BuyGaragePopupPanel::Parts parts;
    parts.GarageNameText = Line("GarageName", c, "", 60.0f, Top, {760.0f, 100.0f}, {0.0f, -90.0f});
    // The starting size is read from the default in Parts, so the mask begins at the same size the
    // panel uses for its purchase view.
    Engine::GameObject* mask = Placed("PreviewMask", c, Top, parts.BuyElementsGarageMaskSize, {0.0f, -390.0f});
    mask->AddComponent<Engine::RectMask>();
    parts.GaragePreviewMask = Rect(mask);
    parts.GaragePreview = Box("Thumbnail", mask->transform(), Color::white());
    // The thumbnail stretches with the mask, so resizing the mask is enough to resize the picture.
    parts.GaragePreview->rectTransform()->Stretch();
    parts.GaragePreview->SetRaycastTarget(false);

    // As large as the card, so anchors such as Bottom inside the group refer to the card's edges.
    Engine::GameObject* buy = Placed("BuyElements", c, Center, {940.0f, 1280.0f});
    parts.BuyElements = buy;
    Engine::UiImage* info = HubWidgets::Panel("Info", buy->transform(), PanelLight, Center, {760.0f, 170.0f}, {0.0f, -40.0f}, 30);
    parts.UpgradesText = Line("Upgrades", info->transform(), "", 42.0f, Top, {700.0f, 70.0f}, {0.0f, -45.0f});
    parts.TasksText = Line("Tasks", info->transform(), "", 42.0f, Bottom, {700.0f, 70.0f}, {0.0f, 45.0f});
    Engine::GameObject* rewards = Placed("Rewards", buy->transform(), Center, {760.0f, 220.0f}, {0.0f, -250.0f});
    parts.BuyGarageRewardsRoot = rewards;
    Line("RewardsTitle", rewards->transform(), "buy_garage_rewards", 40.0f, {0.0f, 1.0f}, {360.0f, 60.0f}, {180.0f, -30.0f},
         Engine::TextAlignment::Left, TextDim);
    parts.LikesRewardText = Line("Likes", rewards->transform(), "", 56.0f, Left, {320.0f, 90.0f}, {180.0f, -30.0f}, Engine::TextAlignment::Left);
    parts.BuyButton = HubWidgets::Button("BuyButton", buy->transform(), "", Go, Bottom, {620.0f, 150.0f}, {0.0f, 130.0f}, 54.0f);
    parts.ButtonBuyText = HubWidgets::LabelOf(parts.BuyButton);

    Engine::GameObject* accept = Placed("AcceptRewardsElements", c, Center, {940.0f, 1280.0f});
    parts.AcceptRewardsElements = accept;
    Line("AcceptTitle", accept->transform(), "buy_garage_rewards", 56.0f, Center, {760.0f, 90.0f}, {0.0f, 20.0f});
    HubWidgets::Icon("LikesIcon", accept->transform(), UiArt::LikesHeart(), Center, {110.0f, 110.0f}, {-250.0f, -150.0f});
    parts.AcceptLikesRewardAmountText = Line("LikesAmount", accept->transform(), "", 64.0f, Center, {240.0f, 100.0f}, {-90.0f, -150.0f},
                                             Engine::TextAlignment::Left);
    parts.AcceptRewardButton = HubWidgets::Button("AcceptRewardButton", accept->transform(), "button_continue", Go, Bottom, {560.0f, 150.0f},
                                                  {0.0f, 130.0f});
    // The popup starts on the purchase view. The group is switched off after its widgets are
    // built, and the pointers in Parts stay valid while it is inactive.
    accept->SetActive(false);

    // A child of the card and not of either group, so switching the groups does not hide it; the
    // panel has to control it through Parts. A RawImage shows a texture directly, without a
    // sprite.
    Engine::RawImage* skin = Rect(Node("ToolSkinPreview", c))->gameObject()->AddComponent<Engine::RawImage>();
    Place(skin->gameObject(), Center, {240.0f, 240.0f}, {220.0f, -250.0f});
    skin->SetRaycastTarget(false);
    parts.ToolskinPreview = skin;
    parts.CloseButton = HubWidgets::CloseButton(c);
    panel->SetParts(parts);
}

// ---------------------------------------------------------------- main bar
void BuildMainPanel(Engine::Transform* root, UI::MainPanel* panel)
{
    // Builds the bottom bar from a table, then the separate buttons around it. Results go into
    // arrays in Parts that are indexed by EMainPanelButton, so the panel finds a button by its id
    // and not by its place on the bar.
    UI::MainPanel::Parts parts;
    Engine::UiImage* bar = HubWidgets::Panel("Bar", root, Color(0.09f, 0.1f, 0.15f, 0.94f), Bottom, {1060.0f, 240.0f}, {0.0f, 130.0f}, 48);
    struct Entry {
        UI::EMainPanelButton id;
        const char* name;
        const char* key;
        std::shared_ptr<Engine::Sprite> icon;
        Color color;
        // Copied to Parts::AwaitingScreen under the button's id; the panel decides what it does
        // with a tab marked this way.
        bool awaiting;
    };
    // The rows run from left to right on the bar. Their order affects the layout and nothing else,
    // because the arrays in Parts use the id.
    const Entry entries[] = {
        {UI::EMainPanelButton::Map, "MapButton", "hub_tab_map", HubArt::GarageIcon(false), Accent, false},
        {UI::EMainPanelButton::Parking, "ParkingButton", "hub_tab_parking", HubArt::ParkingIcon(), Video, false},
        {UI::EMainPanelButton::Studio, "StudioButton", "hub_tab_studio", UiArt::ExpStar(), Premium, true},
        {UI::EMainPanelButton::Tools, "ToolsButton", "hub_tab_tools", UiArt::PlusSign(), Go, true},
        {UI::EMainPanelButton::Collections, "CollectionsButton", "hub_tab_album", UiArt::LikesHeart(), Alert, true},
    };
    // The bound has to match the number of rows above; adding a tab also means a new pitch and
    // start offset in the tile's position.
    for (int i = 0; i < 5; ++i) {
        const Entry& e = entries[i];
        // Tiles are 196 wide at a pitch of 206, which leaves gaps of 10. The centres run from -412
        // for i = 0 through 0 for i = 2 to 412 for i = 4, so the outer edges at 510 stay inside
        // the bar's half width of 530.
        Engine::UiImage* tile = HubWidgets::Panel(e.name, bar->transform(), PanelLight, Center, {196.0f, 200.0f}, {-412.0f + 206.0f * i, 0.0f}, 34);
        Engine::UiImage* icon = HubWidgets::Icon("Icon", tile->transform(), e.icon, Top, {100.0f, 100.0f}, {0.0f, -62.0f});
        Engine::Label* label = Line("Label", tile->transform(), e.key, 34.0f, Bottom, {184.0f, 56.0f}, {0.0f, 38.0f});
        auto* button = tile->gameObject()->AddComponent<Engine::Button>();
        button->SetTargetGraphic(tile);
        auto* slide = tile->gameObject()->AddComponent<UI::MainPanelButton>();
        // As a shift, 320 downwards is enough to take the tile off the screen: its top edge lies
        // 130 + 100 = 230 above the bottom.
        slide->SetButton(button, {0.0f, -320.0f});
        // Stays empty for tabs other than Parking and Map, which have no badge of their own.
        std::vector<Engine::GameObject*> indicators;
        if (e.id == UI::EMainPanelButton::Parking) {
            Engine::UiImage* badge = HubWidgets::Icon("Badge", tile->transform(), HubArt::Circle(40), {1.0f, 1.0f}, {40.0f, 40.0f}, {-22.0f, -22.0f});
            badge->SetColor(Alert);
            // The indicator component is on the tile and not on the badge. Hiding the badge
            // therefore leaves the component active, and it can show the badge again.
            tile->gameObject()->AddComponent<UI::ParkingButtonIndicator>()->SetBadge(badge->gameObject());
            indicators.push_back(badge->gameObject());
        }
        if (e.id == UI::EMainPanelButton::Map) {
            Engine::UiImage* tip = HubWidgets::Icon("OrdersTip", tile->transform(), HubArt::Circle(40), {1.0f, 1.0f}, {40.0f, 40.0f}, {-22.0f, -22.0f});
            tip->SetColor(Alert);
            parts.OrdersTip = tip->gameObject();
            indicators.push_back(tip->gameObject());
        }
        // Hands over the graphics and badges that make up the tab's look. The lock badge created
        // next is in neither list, so it is switched separately through Parts::LockBadges.
        slide->SetLook({tile, icon, label}, indicators, Grayscale());
        Engine::UiImage* lock = HubWidgets::Icon("LockBadge", tile->transform(), HubArt::Lock(), {1.0f, 1.0f}, {56.0f, 56.0f}, {-30.0f, -30.0f});
        lock->gameObject()->SetActive(false);
        // The enum value is used as an array index, so the ids must stay within the bounds of the
        // arrays in Parts.
        const auto index = static_cast<size_t>(e.id);
        parts.Buttons[index] = slide;
        parts.AwaitingScreen[index] = e.awaiting;
        parts.LockBadges[index] = lock->gameObject();
    }
    // Spans 295 to 445 above the bottom, clear of the bar, whose top edge is at 130 + 120 = 250.
    Engine::Button* detailing = HubWidgets::Button("DetailingButton", root, "hub_start_detailing", Go, Bottom, {640.0f, 150.0f}, {0.0f, 370.0f}, 54.0f);
    auto* detailingSlide = detailing->gameObject()->AddComponent<UI::MainPanelButton>();
    detailingSlide->SetButton(detailing, {0.0f, -700.0f});
    // Shares the array with the tabs but has no lock badge, and its AwaitingScreen entry is not
    // set here.
    parts.Buttons[static_cast<size_t>(UI::EMainPanelButton::DetailingButton)] = detailingSlide;

    Engine::UiImage* tip = HubWidgets::Panel("NoJobSelectedTip", root, Accent, Bottom, {640.0f, 100.0f}, {-190.0f, 320.0f}, 30);
    Line("Text", tip->transform(), "hub_tip_pick_order", 40.0f, Center, {600.0f, 90.0f}, {}, Engine::TextAlignment::Center, Ink);
    parts.NoJobSelectedTip = tip->gameObject();

    Engine::UiImage* shop = HubWidgets::Icon("ShopButton", root, HubArt::ShopIcon(), {1.0f, 0.0f}, {130.0f, 130.0f}, {-90.0f, 340.0f});
    // The icon is the button's target graphic, so it needs raycasts switched on; the packs and
    // options icons below get the same treatment.
    shop->SetRaycastTarget(true);
    parts.ShopButton = shop->gameObject()->AddComponent<Engine::Button>();
    parts.ShopButton->SetTargetGraphic(shop);
    parts.ShopAwaitingScreen = true;
    Engine::UiImage* packs = HubWidgets::Icon("PacksButton", root, UiArt::Pack(1), {0.0f, 0.0f}, {130.0f, 130.0f}, {90.0f, 340.0f});
    packs->SetRaycastTarget(true);
    auto* packsButton = packs->gameObject()->AddComponent<Engine::Button>();
    packsButton->SetTargetGraphic(packs);
    // Parts receives this wrapper component and not the plain button, unlike the shop button
    // above.
    parts.PacksButton = packs->gameObject()->AddComponent<UI::PremiumPacksButton>();
    parts.PacksButton->SetButton(packsButton);
    parts.ContractsButton = HubWidgets::Button("ContractsButton", root, "contracts_title", Premium, {1.0f, 0.0f}, {260.0f, 100.0f}, {-160.0f, 480.0f}, 40.0f);
    parts.ContractsAwaitingScreen = true;

    Engine::UiImage* options = HubWidgets::Icon("OptionsButton", root, HubArt::Circle(100), {1.0f, 1.0f}, {100.0f, 100.0f}, {-80.0f, -220.0f});
    options->SetColor(Muted);
    options->SetRaycastTarget(true);
    auto* optionsButton = options->gameObject()->AddComponent<Engine::Button>();
    optionsButton->SetTargetGraphic(options);
    // This button is not in Parts. The component on it reacts to the tap on its own, so the main
    // panel has no reference to it.
    options->gameObject()->AddComponent<UI::OpenOptionsButton>()->SetButton(optionsButton);
    panel->SetParts(parts);
}

// ---------------------------------------------------------------- parking
Engine::Template DeliveryCardTemplate()
{
    // Builds one row of the delivery list. The card is switched off first, then its widgets are
    // made, and the view is added and given its parts at the end.
    return Engine::Template([](Engine::Transform* parent) {
        Engine::UiImage* card = HubWidgets::Panel("DeliveryCard", parent, PanelLight, Top, {960.0f, 300.0f}, {}, 36);
        card->gameObject()->SetActive(false);
        Engine::Transform* c = card->transform();
        UI::ParkingDeliverySlotView::Parts parts;
        // Covers the card's whole area with a translucent green and is created before the other
        // widgets, so it tints the background but not the text.
        Engine::UiImage* highlight = HubWidgets::Panel("Highlight", c, Color(0.22f, 0.72f, 0.42f, 0.28f), Center, {960.0f, 300.0f}, {}, 36);
        highlight->SetRaycastTarget(false);
        parts.HighlightedBackground = highlight->gameObject();
        parts.CarPreview = CarPreview("CarPreview", c, Left, {300.0f, 188.0f}, {180.0f, -10.0f});
        parts.TierBackground = HubWidgets::Panel("TierBackground", c, Color::white(), {0.0f, 1.0f}, {170.0f, 54.0f}, {120.0f, -44.0f}, 27);
        // The three entries have the same shape, so swapping the tier sprite leaves the outline of
        // the pill as it is. A tier with a different shape would get its own entry.
        parts.TierSprites = {HubArt::RoundedRect(170, 54, 27), HubArt::RoundedRect(170, 54, 27), HubArt::RoundedRect(170, 54, 27)};
        parts.TierBackground->SetColor(Accent);
        parts.Tier = Line("Tier", parts.TierBackground->transform(), "", 32.0f, Center, {156.0f, 48.0f}, {}, Engine::TextAlignment::Center, Ink);
        // The name box ends at 520 + 165 = 685, and the claim buttons start at 960 - 140 - 115 =
        // 705. Longer names have 20 units of slack before they meet the buttons.
        parts.CarName = Line("CarName", c, "", 46.0f, {0.0f, 1.0f}, {330.0f, 70.0f}, {520.0f, -60.0f}, Engine::TextAlignment::Left);
        HubWidgets::Icon("GoldIcon", c, UiArt::GoldCoin(), {0.0f, 1.0f}, {60.0f, 60.0f}, {390.0f, -140.0f});
        parts.RewardGold = Line("RewardGold", c, "", 46.0f, {0.0f, 1.0f}, {200.0f, 70.0f}, {530.0f, -140.0f}, Engine::TextAlignment::Left, Accent);
        HubWidgets::Icon("TimerIcon", c, HubArt::TimerIcon(), {0.0f, 1.0f}, {52.0f, 52.0f}, {390.0f, -220.0f});
        parts.Timer = Line("Timer", c, "", 42.0f, {0.0f, 1.0f}, {240.0f, 70.0f}, {550.0f, -220.0f}, Engine::TextAlignment::Left, TextDim);
        parts.ReadyIcon = HubWidgets::Icon("ReadyIcon", c, HubArt::OwnedBadge(), {0.0f, 1.0f}, {70.0f, 70.0f}, {300.0f, -60.0f})->gameObject();
        // The two claim buttons are stacked at 66 and -66. With a height of 110 each, 22 units
        // remain between them.
        parts.ClaimButton = HubWidgets::Button("ClaimButton", c, "parking_claim", Go, Right, {230.0f, 110.0f}, {-140.0f, 66.0f}, 42.0f);
        parts.ClaimSprites = {HubArt::RoundedRect(230, 110, 34), HubArt::RoundedRect(230, 110, 34)};
        parts.ClaimNowButton = HubWidgets::Button("ClaimNowButton", c, "", Premium, Right, {230.0f, 110.0f}, {-140.0f, -66.0f}, 42.0f);
        parts.ClaimNowSprites = parts.ClaimSprites;
        parts.ClaimNowPrice = HubWidgets::LabelOf(parts.ClaimNowButton);
        // This card has no speed-up background, so the view gets null for it.
        parts.SpeedUpBackground = nullptr;
        auto* view = card->gameObject()->AddComponent<UI::ParkingDeliverySlotView>();
        view->SetParts(parts);
        return card->gameObject();
    });
}

// A row for a car in the tuning list. Name and stars have different widths but the same left edge,
// 520 - 170 = 500 - 150 = 350, so the left-aligned texts line up; keep that when changing a width.
Engine::Template JobSlotTemplate()
{
    return Engine::Template([](Engine::Transform* parent) {
        Engine::UiImage* card = HubWidgets::Panel("JobSlotCard", parent, PanelLight, Top, {960.0f, 260.0f}, {}, 36);
        card->gameObject()->SetActive(false);
        Engine::Transform* c = card->transform();
        UI::ParkingGameJobSlotView::Parts parts;
        parts.CarPreview = CarPreview("CarPreview", c, Left, {290.0f, 180.0f}, {175.0f, 0.0f});
        parts.CarName = Line("CarName", c, "", 46.0f, {0.0f, 1.0f}, {340.0f, 70.0f}, {520.0f, -70.0f}, Engine::TextAlignment::Left);
        parts.Stars = Line("Stars", c, "", 42.0f, {0.0f, 0.0f}, {300.0f, 70.0f}, {500.0f, 70.0f}, Engine::TextAlignment::Left, Accent);
        parts.TuningButton = HubWidgets::Button("TuningButton", c, "parking_tune", Video, Right, {230.0f, 110.0f}, {-140.0f, 0.0f}, 42.0f);
        // Without an offset the badge is centred on the button's top right corner and sticks out
        // by half its size.
        Engine::UiImage* badge = HubWidgets::Icon("HasParts", parts.TuningButton->transform(), HubArt::Circle(40), {1.0f, 1.0f}, {40.0f, 40.0f});
        badge->SetColor(Alert);
        parts.HasPartsIndicator = badge->gameObject();
        card->gameObject()->AddComponent<UI::ParkingGameJobSlotView>()->SetParts(parts);
        return card->gameObject();
    });
}

// A row for a free parking slot. The whole card is the button here, unlike the job and expand
// rows, where a smaller button on the right takes the tap.
Engine::Template EmptySlotTemplate()
{
    return Engine::Template([](Engine::Transform* parent) {
        Engine::UiImage* card = HubWidgets::Panel("EmptySlotCard", parent, Color(0.2f, 0.22f, 0.3f, 0.6f), Top, {960.0f, 260.0f}, {}, 36);
        card->gameObject()->SetActive(false);
        HubWidgets::Icon("Icon", card->transform(), HubArt::ParkingIcon(), Left, {120.0f, 120.0f}, {120.0f, 0.0f})->SetColor(Color(1, 1, 1, 0.5f));
        Line("Text", card->transform(), "parking_empty_slot", 46.0f, Center, {600.0f, 80.0f}, {60.0f, 0.0f}, Engine::TextAlignment::Center, TextDim);
        auto* button = card->gameObject()->AddComponent<Engine::Button>();
        button->SetTargetGraphic(card);
        card->gameObject()->AddComponent<UI::ParkingEmptySlotView>()->SetButton(button);
        return card->gameObject();
    });
}

// The row that offers another slot. Its buy button is built without a fixed text, and its label is
// handed over separately so that the view can write the price.
Engine::Template ExpandSlotTemplate()
{
    return Engine::Template([](Engine::Transform* parent) {
        Engine::UiImage* card = HubWidgets::Panel("ExpandSlotCard", parent, Color(0.3f, 0.22f, 0.5f, 0.8f), Top, {960.0f, 260.0f}, {}, 36);
        card->gameObject()->SetActive(false);
        HubWidgets::Icon("Icon", card->transform(), UiArt::PlusSign(), Left, {110.0f, 110.0f}, {120.0f, 0.0f});
        Line("Text", card->transform(), "parking_expand", 46.0f, Left, {400.0f, 80.0f}, {420.0f, 0.0f}, Engine::TextAlignment::Left);
        Engine::Button* buy = HubWidgets::Button("BuyButton", card->transform(), "", Premium, Right, {230.0f, 110.0f}, {-140.0f, 0.0f}, 42.0f);
        card->gameObject()->AddComponent<UI::ParkingExpandSlotView>()->SetParts(buy, HubWidgets::LabelOf(buy));
        return card->gameObject();
    });
}

// Builds two lists that share the same area, one for deliveries and one for tuning, with a tab for
// each. The delivery side is authored as the open one: its tab is lit and its list active, while
// the tuning list is switched off. These settings have to agree if the starting tab ever changes.
void BuildParkingPanel(Engine::Transform* root, UI::ParkingPanel* panel)
{
    Box("Backdrop", root, Ink)->rectTransform()->Stretch();
    UI::ParkingPanel::Parts parts;
    Line("Title", root, "parking_title", 64.0f, Top, {560.0f, 100.0f}, {60.0f, -220.0f});
    parts.BackButton = HubWidgets::Button("BackButton", root, "button_back", Muted, {0.0f, 1.0f}, {220.0f, 100.0f}, {140.0f, -220.0f}, 44.0f);
    // The tabs are 470 wide and centred at -245 and 245, which leaves a gap of 20 between them.
    parts.DeliveryTab.Button = HubWidgets::Button("DeliveryTab", root, "parking_tab_delivery", PanelLight, Top, {470.0f, 110.0f}, {-245.0f, -350.0f}, 44.0f);
    parts.DeliveryTab.Label = HubWidgets::LabelOf(parts.DeliveryTab.Button);
    parts.TuningTab.Button = HubWidgets::Button("TuningTab", root, "parking_tab_cars", PanelLight, Top, {470.0f, 110.0f}, {245.0f, -350.0f}, 44.0f);
    parts.TuningTab.Label = HubWidgets::LabelOf(parts.TuningTab.Button);
    // Made in the tab button's own size, 470 by 110, so the accent bar is not stretched. A change
    // of the tab size has to be made here as well.
    parts.ActiveTabSprite = HubArt::Tab(470, 110, true);
    parts.InactiveTabSprite = HubArt::Tab(470, 110, false);
    parts.ActiveTabTextColor = Accent;
    parts.InactiveTabTextColor = TextDim;
    // The screen opens on the delivery tab, so it is authored as the chosen one.
    for (auto [tab, active] : {std::pair{&parts.DeliveryTab, true}, std::pair{&parts.TuningTab, false}}) {
        auto* image = tab->Button->GetComponent<Engine::UiImage>();
        // The buttons were built with the PanelLight colour, which would tint the sprite. White
        // lets the colours of the tab sprite show unchanged.
        image->SetColor(Color::white());
        image->SetSprite(active ? parts.ActiveTabSprite : parts.InactiveTabSprite);
        tab->Label->SetColor(active ? Accent : TextDim);
    }

    // Makes the scroll area for a tab: a masked window of 1000 by 1200 and an inner content rect.
    // It returns the window, which is switched on and off with the tab, and the content, which
    // receives the rows.
    auto list = [&](const std::string& name) {
        Engine::GameObject* view = Placed(name, root, Center, {1000.0f, 1200.0f}, {0.0f, -90.0f});
        view->AddComponent<Engine::RectMask>();
        Engine::GameObject* content = Placed("Content", view->transform(), Top, {1000.0f, 0.0f});
        // The content starts with no height. With the pivot on its top edge it grows downwards as
        // rows are added, and the first row stays at the top of the window.
        Rect(content)->SetPivot({0.5f, 1.0f});
        return std::pair{view, Rect(content)};
    };
    auto [deliveryView, deliveryContent] = list("DeliveryCars");
    UI::ParkingDeliveryCarsView::Parts delivery;
    delivery.Content = deliveryContent;
    delivery.DeliverySlot = DeliveryCardTemplate();
    // Sits in the window and not in the content, so it keeps its place when the list moves and
    // disappears together with the delivery tab.
    Engine::GameObject* noCars = Placed("NoCars", deliveryView->transform(), Center, {900.0f, 400.0f});
    HubWidgets::Icon("Icon", noCars->transform(), HubArt::ParkingIcon(), Top, {200.0f, 200.0f}, {0.0f, -100.0f})->SetColor(Color(1, 1, 1, 0.6f));
    Line("Text", noCars->transform(), "parking_no_cars", 48.0f, Bottom, {860.0f, 90.0f}, {0.0f, 60.0f}, Engine::TextAlignment::Center, TextDim);
    delivery.NoCarsRoot = noCars;
    // A child of the root, because the window's mask would clip it at this position. Hiding the
    // delivery list therefore does not hide this button; the view has to do that.
    delivery.ClaimAllButton = HubWidgets::Button("ClaimAllButton", root, "parking_claim_all", Go, Bottom, {560.0f, 140.0f}, {120.0f, 170.0f}, 50.0f);
    // Has to equal the offset in the line above, since the view gets it as the button's place when
    // shown. If they differ, the button would jump.
    delivery.ClaimAllShownPosition = {120.0f, 170.0f};
    parts.DeliveryCars = deliveryView->AddComponent<UI::ParkingDeliveryCarsView>();
    parts.DeliveryCars->SetParts(delivery);

    auto [tuningView, tuningContent] = list("TuningCars");
    UI::ParkingTuningCarsView::Parts tuning;
    tuning.Content = tuningContent;
    tuning.JobSlot = JobSlotTemplate();
    tuning.EmptySlot = EmptySlotTemplate();
    tuning.ExpandSlot = ExpandSlotTemplate();
    parts.TuningCars = tuningView->AddComponent<UI::ParkingTuningCarsView>();
    parts.TuningCars->SetParts(tuning);
    // Switched off after the view has its parts, so it is fully set up when the tuning tab is
    // first opened.
    tuningView->SetActive(false);

    parts.MapButton = HubWidgets::Button("MapButton", root, "hub_tab_map", Accent, {0.0f, 0.0f}, {240.0f, 140.0f}, {160.0f, 170.0f}, 46.0f);
    // The default label colour is replaced by the dark one, which reads better on the gold button.
    HubWidgets::LabelOf(parts.MapButton)->SetColor(Ink);
    Engine::UiImage* badge = HubWidgets::Icon("DeliveryBadge", parts.DeliveryTab.Button->transform(), HubArt::Circle(44), {1.0f, 1.0f}, {44.0f, 44.0f},
                                              {-24.0f, -24.0f});
    badge->SetColor(Alert);
    // The component is on the tab button and the badge is its child, so the component stays active
    // while the badge is hidden.
    parts.DeliveryTab.Button->gameObject()->AddComponent<UI::DeliveryIndicator>()->SetBadge(badge->gameObject());
    panel->SetParts(parts);
}

// A small popup without a Parts struct; its three widgets go straight to the panel.
void BuildNoParkingSlotPopup(Engine::Transform* root, UI::NoParkingSlotPopupPanel* panel)
{
    Dim(root);
    Engine::UiImage* card = HubWidgets::Panel("Card", root, Panel, Center, {860.0f, 720.0f}, {}, 48);
    Line("Title", card->transform(), "parking_full_title", 60.0f, Top, {760.0f, 100.0f}, {0.0f, -90.0f});
    HubWidgets::Paragraph("Text", card->transform(), "parking_full_text", 42.0f, Center, {740.0f, 200.0f}, {0.0f, 60.0f});
    Engine::Button* buy = HubWidgets::Button("BuyButton", card->transform(), "", Premium, Bottom, {560.0f, 140.0f}, {0.0f, 250.0f}, 50.0f);
    Engine::Button* cancel = HubWidgets::Button("CancelButton", card->transform(), "button_cancel", Muted, Bottom, {400.0f, 110.0f}, {0.0f, 100.0f}, 44.0f);
    // Cancel comes before buy. Both are buttons, so a swapped call would compile and make the
    // cancel button buy a slot.
    panel->SetParts(cancel, buy, HubWidgets::LabelOf(buy));
}

// ---------------------------------------------------------------- jobs list
Engine::Template JobCardTemplate()
{
    // Builds one row of the jobs list, with four accept buttons in one place for the different
    // ways to take a job.
    return Engine::Template([](Engine::Transform* parent) {
        Engine::UiImage* card = HubWidgets::Panel("JobCard", parent, PanelLight, Top, {960.0f, 300.0f}, {}, 36);
        card->gameObject()->SetActive(false);
        Engine::Transform* c = card->transform();
        UI::JobView::Parts parts;
        parts.Background = card;
        parts.BackgroundStandard = HubArt::RoundedRect(960, 300, 36);
        // The three rarities share one background sprite, so a legendary job differs in its text
        // colour and not in the shape of its card.
        parts.BackgroundRare = parts.BackgroundStandard;
        parts.BackgroundLegendary = parts.BackgroundStandard;
        parts.DefaultBackgroundTextColor = Text;
        parts.LegendaryBackgroundTextColor = Accent;
        parts.CarPreview = CarPreview("CarPreview", c, Left, {300.0f, 188.0f}, {180.0f, 0.0f});
        parts.CarName = Line("CarName", c, "", 46.0f, {0.0f, 1.0f}, {320.0f, 70.0f}, {510.0f, -60.0f}, Engine::TextAlignment::Left);
        HubWidgets::Icon("GoldIcon", c, UiArt::GoldCoin(), {0.0f, 1.0f}, {60.0f, 60.0f}, {390.0f, -150.0f});
        parts.GoldRewardText = Line("GoldReward", c, "", 44.0f, {0.0f, 1.0f}, {160.0f, 70.0f}, {500.0f, -150.0f}, Engine::TextAlignment::Left);
        parts.ExpRewardText = Line("ExpReward", c, "", 40.0f, {0.0f, 1.0f}, {200.0f, 70.0f}, {500.0f, -230.0f}, Engine::TextAlignment::Left, Premium);
        parts.ButtonGreenSprite = HubArt::RoundedRect(240, 110, 34);
        parts.ButtonGraySprite = HubArt::RoundedRect(240, 110, 33);
        // This button and the three after it have the same size and offset, so they cover each
        // other exactly and the view should show one at a time. Gold and premium start without
        // text and pass their labels on for a price; free and video have fixed text keys.
        parts.AcceptButton = HubWidgets::Button("AcceptButton", c, "price_free", Go, Right, {240.0f, 110.0f}, {-145.0f, 0.0f}, 42.0f);
        parts.AcceptGoldButton = HubWidgets::Button("AcceptGoldButton", c, "", Go, Right, {240.0f, 110.0f}, {-145.0f, 0.0f}, 42.0f);
        parts.GoldPrice = HubWidgets::LabelOf(parts.AcceptGoldButton);
        parts.AcceptPremiumButton = HubWidgets::Button("AcceptPremiumButton", c, "", Premium, Right, {240.0f, 110.0f}, {-145.0f, 0.0f}, 42.0f);
        parts.PremiumPrice = HubWidgets::LabelOf(parts.AcceptPremiumButton);
        parts.AcceptVideoButton = HubWidgets::Button("AcceptVideoButton", c, "accept", Video, Right, {240.0f, 110.0f}, {-145.0f, 0.0f}, 42.0f);
        card->gameObject()->AddComponent<UI::JobView>()->SetParts(parts);
        return card->gameObject();
    });
}

// Builds the jobs screen: a level bar at the top, a masked list below it and a close button at the
// bottom. The rows are not made here; the panel gets the content rect and a row template.
void BuildJobsPanel(Engine::Transform* root, UI::JobsPanel* panel)
{
    Box("Backdrop", root, Ink)->rectTransform()->Stretch();
    UI::JobsPanel::Parts parts;
    Line("Title", root, "jobs_title", 64.0f, Top, {700.0f, 100.0f}, {0.0f, -220.0f});
    Engine::UiImage* bar = HubWidgets::Panel("LevelBar", root, PanelLight, Top, {900.0f, 110.0f}, {0.0f, -350.0f}, 40);
    Engine::Label* level = Line("Level", bar->transform(), "", 40.0f, Left, {200.0f, 80.0f}, {120.0f, 0.0f}, Engine::TextAlignment::Left);
    Engine::UiImage* track = HubWidgets::Panel("Track", bar->transform(), Ink, Left, {460.0f, 40.0f}, {460.0f, 0.0f}, 20);
    Engine::UiImage* fill = HubWidgets::Panel("Fill", track->transform(), Premium, Center, {460.0f, 40.0f}, {}, 20);
    // A filled image is cut off at its fill amount and not squeezed, so the bar keeps its rounded
    // start. It has the full size of the track: at half progress, half of the 460 units show.
    fill->SetType(Engine::UiImage::Type::Filled);
    Engine::Label* exp = Line("Exp", bar->transform(), "", 34.0f, Right, {160.0f, 70.0f}, {-90.0f, 0.0f}, Engine::TextAlignment::Right, TextDim);
    parts.ExpBar = bar->gameObject()->AddComponent<UI::LevelWidget>();
    // Level and experience are both labels, so the compiler would not notice if they were swapped.
    parts.ExpBar->SetParts(level, exp, fill);
    Engine::GameObject* view = Placed("Jobs", root, Center, {1000.0f, 1200.0f}, {0.0f, -130.0f});
    view->AddComponent<Engine::RectMask>();
    Engine::GameObject* content = Placed("Content", view->transform(), Top, {1000.0f, 0.0f});
    // The same top pivot as in the parking lists: the content grows downwards from the window's
    // upper edge.
    Rect(content)->SetPivot({0.5f, 1.0f});
    parts.Content = Rect(content);
    parts.JobViewTemplate = JobCardTemplate();
    parts.CloseButton = HubWidgets::Button("CloseButton", root, "button_close", Muted, Bottom, {400.0f, 120.0f}, {0.0f, 160.0f}, 46.0f);
    panel->SetParts(parts);
}

} // namespace

// Pairs a panel type and its name with the builder for it. The type in angle brackets has to be
// the one the builder takes as its second parameter. A new hub panel needs a Build function above
// and a row here. The list is made anew on each call.
std::vector<UI::ManagedPanelRegistrationData> HubPanelTemplates()
{
    return {
        PanelRegistration<UI::MainPanel>("MainPanel", BuildMainPanel, false),
        PanelRegistration<UI::WorldMapPanel>("WorldMapPanel", BuildWorldMapPanel, true),
        PanelRegistration<UI::AcceptOrderPopupPanel>("AcceptOrderPopupPanel", BuildAcceptOrderPopup, false),
        PanelRegistration<UI::BuyGaragePopupPanel>("BuyGaragePopupPanel", BuildBuyGaragePopup, false),
        PanelRegistration<UI::ParkingPanel>("ParkingPanel", BuildParkingPanel, true),
        PanelRegistration<UI::NoParkingSlotPopupPanel>("NoParkingSlotPopupPanel", BuildNoParkingSlotPopup, false),
        PanelRegistration<UI::JobsPanel>("JobsPanel", BuildJobsPanel, false),
    };
}

// Template of the small off-screen scene in which car previews are drawn, registered under
// PreviewGenerator::SceneAddress. Camera and light are built switched off and handed to the
// controller, which decides when they work.
Engine::Template PreviewSceneTemplate()
{
    return Engine::Template(
        [](Engine::Transform* parent) {
            Engine::GameObject* rig = Engine::GameObject::Create("PreviewScene", parent, false);
            // Far below the world, so the main camera never sees what is being drawn.
            rig->transform()->SetPosition({0.0f, -5000.0f, 0.0f});
            Engine::GameObject* cameraObject = Engine::GameObject::Create("PreviewCamera", rig->transform());
            auto* camera = cameraObject->AddComponent<Engine::Camera>();
            // An enabled camera would render by itself in each frame; switched off, it waits for
            // the controller.
            camera->SetEnabled(false);
            // Bit 30 selects layer 30, the number passed to the controller below. The two must
            // change together, or the camera would look for the car on a layer it is not on.
            camera->SetCullingMask(1 << 30);
            // An alpha of zero keeps the area around the car transparent, so the preview can lie
            // on cards of different colours.
            camera->SetBackgroundColor(Color(0.0f, 0.0f, 0.0f, 0.0f));
            Engine::GameObject* lightObject = Engine::GameObject::Create("PreviewLight", rig->transform());
            auto* light = lightObject->AddComponent<Engine::Light>();
            // Distance alone does not stop a directional light, so a light left on here could also
            // brighten the main scene.
            light->SetEnabled(false);
            auto* controller = rig->AddComponent<UI::PreviewGeneratorController>();
            controller->SetParts(camera, light, 30);
            return rig;
        },
        true, UI::PreviewGenerator::SceneAddress);
}

} // namespace Content
