/*
 * Builds the resources bar in two layouts, compact and large, under one stretched panel object.
 * MakePill lays out a single counter, CurrencyPill adds the button and currency logic to it, and
 * Bar makes the strip that holds the pills. The template creates both strips, collects the icon
 * images while doing so, and finally gives strips and icons to the ResourcesPanel component.
 * Horizontal positions are computed from the pill constants, so resizing a part moves its
 * neighbours as well.
 */
#include "content/ui/ResourcesPanelTemplate.h"

#include "core/audio/ButtonClickSFX.h"
#include "core/ui/panels/ReportPremiumResourceClicked.h"
#include "content/ui/UiArt.h"
#include "engine/ui/UiBuild.h"
#include "core/ui/resources/ResourcesBarCurrency.h"
#include "core/ui/resources/ResourcesBarLikes.h"
#include "core/ui/resources/ResourcesPanel.h"
#include "engine/ui/Button.h"

#include <memory>
#include <string>

namespace Content {

using namespace Engine::UiBuild;

namespace {

// Pill geometry in UI units: [pad | icon | gap | amount | gap | plus | pad].
constexpr float PillHeight = 100.0f;
constexpr float Pad = 10.0f;
constexpr float IconSize = 80.0f;
constexpr float AmountWidth = 180.0f; // "999999" at the amount's size is 168
constexpr float AmountSize = 44.0f;
constexpr float PlusSize = 68.0f;
constexpr float Gap = 10.0f;
constexpr float Spacing = 16.0f; // between pills
// These sums must follow the parts laid out in MakePill. They come to 10 + 80 + 10 + 180 + 10 + 68
// + 10 = 368 with the plus, and 10 + 80 + 10 + 180 + 10 = 290 without it.
constexpr float CurrencyPillWidth = Pad + IconSize + Gap + AmountWidth + Gap + PlusSize + Pad;
constexpr float LikesPillWidth = Pad + IconSize + Gap + AmountWidth + Pad;

// Plain pointers into the created objects, for wiring components right after building. Plus stays
// null for a pill made without the plus sign.
struct Pill {
    Engine::GameObject* Root = nullptr;
    Engine::UiImage* Icon = nullptr;
    Engine::Label* Amount = nullptr;
    Engine::GameObject* Plus = nullptr;
};

// centerX is the pill's middle measured from the middle of the bar, so callers add half a width to
// a left edge.
Pill MakePill(const std::string& name, Engine::Transform* bar, std::shared_ptr<Engine::Sprite> icon, bool withPlus,
              float centerX)
{
    const float width = withPlus ? CurrencyPillWidth : LikesPillWidth;
    Pill pill;
    Engine::UiImage* background = Box(name, bar, Engine::Color(0.08f, 0.1f, 0.14f, 0.88f));
    pill.Root = background->gameObject();
    Place(pill.Root, Engine::Vector2(0.5f, 0.5f), Engine::Vector2(width, PillHeight), Engine::Vector2(centerX, 0.0f));

    pill.Icon = Box("Icon", pill.Root->transform(), Engine::Color::white());
    pill.Icon->SetSprite(std::move(icon));
    // The icon and the plus sign let touches pass, leaving them to the background image that
    // serves as the button's graphic.
    pill.Icon->SetRaycastTarget(false);
    Place(pill.Icon->gameObject(), Engine::Vector2(0.0f, 0.5f), Engine::Vector2(IconSize, IconSize),
          Engine::Vector2(Pad + IconSize * 0.5f, 0.0f));

    pill.Amount = Text("Amount", pill.Root->transform(), "0", AmountSize, Engine::TextAlignment::Left);
    pill.Amount->SetWordWrapping(false);
    // The centre lies 10 + 80 + 10 + 90 = 190 from the left edge, so the amount covers 100 to 280.
    // Its height is the pill's 100 less 10 of padding above and below.
    Place(pill.Amount->gameObject(), Engine::Vector2(0.0f, 0.5f), Engine::Vector2(AmountWidth, PillHeight - 2.0f * Pad),
          Engine::Vector2(Pad + IconSize + Gap + AmountWidth * 0.5f, 0.0f));

    if (withPlus) {
        Engine::UiImage* plus = Box("Plus", pill.Root->transform(), Engine::Color::white());
        plus->SetSprite(UiArt::PlusSign());
        plus->SetRaycastTarget(false);
        // Measured from the right edge: -(10 + 34) = -44. In a 368-wide pill the plus covers 290
        // to 358, which starts 10 after the amount ends.
        Place(plus->gameObject(), Engine::Vector2(1.0f, 0.5f), Engine::Vector2(PlusSize, PlusSize),
              Engine::Vector2(-(Pad + PlusSize * 0.5f), 0.0f));
        pill.Plus = plus->gameObject();
    }
    return pill;
}

Pill CurrencyPill(const std::string& name, Engine::Transform* bar, bool premium, float centerX)
{
    Pill pill = MakePill(name, bar, premium ? UiArt::PremiumGem() : UiArt::GoldCoin(), true, centerX);
    auto* button = pill.Root->AddComponent<Engine::Button>();
    // Finds the background image that MakePill put on the root object.
    button->SetTargetGraphic(pill.Root->GetComponent<Engine::UiImage>());
    Core::ButtonClickSFX::AddTo(*button);
    auto* counter = pill.Root->AddComponent<UI::ResourcesBarCurrency>();
    counter->SetIsPremium(premium);
    counter->SetButton(button);
    counter->SetPlusIcon(pill.Plus);
    counter->SetAmountText(pill.Amount);
    // The premium pill's button is shared: the counter and this reporting component both receive
    // it.
    if (premium) pill.Root->AddComponent<UI::ReportPremiumResourceClicked>()->SetButton(button);
    return pill;
}

Engine::GameObject* Bar(const std::string& name, Engine::Transform* parent)
{
    Engine::GameObject* bar = Node(name, parent);
    Engine::RectTransform* rect = Rect(bar);
    // The anchors span the parent's full width at its top, so a width delta of 0 means exactly as
    // wide as the parent. The offset of -(50 + 30) = -80 leaves 30 units above the strip.
    rect->SetAnchors(Engine::Vector2(0.0f, 1.0f), Engine::Vector2(1.0f, 1.0f));
    rect->SetSizeDelta(Engine::Vector2(0.0f, PillHeight));
    rect->SetAnchoredPosition(Engine::Vector2(0.0f, -(PillHeight * 0.5f + 30.0f)));
    return bar;
}

} // namespace

Engine::Template ResourcesPanelTemplate()
{
    return Engine::Template(
        [](Engine::Transform* parent) {
            Engine::GameObject* panelObject = Node("ResourcesPanel", parent, false);
            Rect(panelObject)->Stretch();
            UI::ResourcesPanel::Icons icons;

            // Compact: the two currencies side by side, centred.
            Engine::GameObject* compact = Bar("CompactBar", panelObject->transform());
            // Half of 368 + 16 is 192, so the pills are centred at -192 and 192 and their inner
            // edges at -8 and 8 leave the 16 of spacing.
            const float compactOffset = (CurrencyPillWidth + Spacing) * 0.5f;
            icons.GoldCompact = CurrencyPill("Gold", compact->transform(), false, -compactOffset).Icon;
            icons.PremiumCompact = CurrencyPill("Premium", compact->transform(), true, compactOffset).Icon;

            // Large: gold, premium and likes across the top.
            Engine::GameObject* large = Bar("LargeBar", panelObject->transform());
            // The total is 736 + 290 + 32 = 1058, so the row starts at -529. The running left edge
            // then goes to -145 and 239, giving centres at -345, 39 and 384, and the last pill
            // ends at 529, which keeps the row centred.
            const float total = 2.0f * CurrencyPillWidth + LikesPillWidth + 2.0f * Spacing;
            float left = -total * 0.5f;
            icons.GoldLarge = CurrencyPill("Gold", large->transform(), false, left + CurrencyPillWidth * 0.5f).Icon;
            left += CurrencyPillWidth + Spacing;
            icons.PremiumLarge = CurrencyPill("Premium", large->transform(), true, left + CurrencyPillWidth * 0.5f).Icon;
            left += CurrencyPillWidth + Spacing;
            Pill likes = MakePill("Likes", large->transform(), UiArt::LikesHeart(), false, left + LikesPillWidth * 0.5f);
            // Likes get a counter but no button, unlike the two currencies.
            likes.Root->AddComponent<UI::ResourcesBarLikes>()->SetText(likes.Amount);
            icons.LikesLarge = likes.Icon;

            // Added once both strips exist, so it can be given them and the filled icon set
            // straight away. Nothing here picks which strip is shown.
            auto* panel = panelObject->AddComponent<UI::ResourcesPanel>();
            panel->SetBars(compact, large);
            panel->SetIcons(icons);
            return panelObject;
        },
        true, "ResourcesPanel");
}

} // namespace Content
