/*
 * Builds the reward popup: a tinted backdrop and a card with a header, the player's level, the
 * reward area and an accept button. Reward and Pack make the repeated pieces and hand back the
 * objects the popup must reach later. The template gathers those pointers in a Widgets struct
 * while building, then adds the GenericPayoutPopup component and passes everything to it. Amounts
 * and level text are placeholders or empty at this stage.
 */
#include "content/ui/RewardPopupTemplates.h"

#include "core/audio/ButtonClickSFX.h"
#include "content/ui/UiArt.h"
#include "engine/ui/UiBuild.h"
#include "core/ui/layout/LabelAutoWidth.h"
#include "ui/hub/rewards/GenericPayoutPopup.h"

namespace Content {

using namespace Engine::UiBuild;

namespace {

// An icon with its amount label beside it; the label's rect follows the text's width.
Engine::Label* Reward(const std::string& name, Engine::Transform* parent, std::shared_ptr<Engine::Sprite> icon,
                      float y, Engine::GameObject*& root, Engine::UiImage*& iconImage)
{
    // root and iconImage are outputs, overwritten here whatever they held before; the amount label
    // is the return value.
    root = Node(name, parent);
    Place(root, Engine::Vector2(0.5f, 0.5f), Engine::Vector2(500.0f, 130.0f), Engine::Vector2(0.0f, y));
    iconImage = Box("Icon", root->transform(), Engine::Color::white());
    iconImage->SetSprite(std::move(icon));
    Place(iconImage->gameObject(), Engine::Vector2(0.0f, 0.5f), Engine::Vector2(120.0f, 120.0f), Engine::Vector2(90.0f, 0.0f));
    Engine::Label* amount = Text("Amount", root->transform(), "+0", 80.0f, Engine::TextAlignment::Left);
    amount->SetWordWrapping(false);
    Engine::RectTransform* rect = amount->rectTransform();
    rect->SetAnchors(Engine::Vector2(0.0f, 0.5f), Engine::Vector2(0.0f, 0.5f));
    // With the pivot at the left middle, a change of width moves the right end and leaves the
    // start in place, which matters because LabelAutoWidth resizes this label. The icon covers 30
    // to 150, so starting at 175 keeps a gap of 25.
    rect->SetPivot(Engine::Vector2(0.0f, 0.5f));
    rect->SetSizeDelta(Engine::Vector2(320.0f, 120.0f));
    rect->SetAnchoredPosition(Engine::Vector2(175.0f, 0.0f));
    amount->gameObject()->AddComponent<UI::LabelAutoWidth>()->SetText(amount);
    return amount;
}

// One parts pack with its "xN" amount in the corner.
Engine::GameObject* Pack(const std::string& name, Engine::Transform* parent, int rarity, float x, Engine::Label*& amount)
{
    // rarity is passed on to choose the picture, and amount is an output that receives the label.
    Engine::UiImage* pack = Box(name, parent, Engine::Color::white());
    pack->SetSprite(UiArt::Pack(rarity));
    Place(pack->gameObject(), Engine::Vector2(0.5f, 0.5f), Engine::Vector2(170.0f, 190.0f), Engine::Vector2(x, 20.0f));
    amount = Text("Amount", pack->transform(), "x1", 52.0f);
    // The label is centred near the pack's lower right corner, so it sticks out 45 units to the
    // right and 35 below.
    Place(amount->gameObject(), Engine::Vector2(1.0f, 0.0f), Engine::Vector2(110.0f, 70.0f), Engine::Vector2(-10.0f, 0.0f));
    return pack->gameObject();
}

} // namespace

Engine::Template GenericPayoutPopupTemplate()
{
    return Engine::Template(
        [](Engine::Transform* parent) {
            Engine::GameObject* popupObject = Node("GenericPayoutPopup", parent, false);
            Rect(popupObject)->Stretch();
            // The popup component is added to the outer object, while the visible parts hang under
            // this inner root, which is passed to it separately. New widgets belong under the
            // inner root as well.
            Engine::GameObject* root = Node("Root", popupObject->transform());
            Rect(root)->Stretch();
            Engine::UiImage* tint = Box("BackgroundTint", root->transform(), Engine::Color(0.02f, 0.02f, 0.05f, 0.75f));
            tint->rectTransform()->Stretch();

            Engine::UiImage* card = Box("Popup", root->transform(), Engine::Color(0.13f, 0.15f, 0.2f));
            Place(card->gameObject(), Engine::Vector2(0.5f, 0.5f), Engine::Vector2(880.0f, 1000.0f));
            Engine::UiImage* header = Box("Header", card->transform(), Engine::Color(0.95f, 0.7f, 0.15f));
            // An offset of half the height, 80 of 160, aligns the header with the card's top edge.
            Place(header->gameObject(), Engine::Vector2(0.5f, 1.0f), Engine::Vector2(880.0f, 160.0f), Engine::Vector2(0.0f, -80.0f));
            Text("Title", header->transform(), "Reward!", 84.0f)->rectTransform()->Stretch();

            UI::GenericPayoutPopup::Widgets widgets;
            // The player's level under the header: "Level N" and the bar towards the next one.
            Engine::GameObject* level = Node("Level", card->transform());
            // The row covers 180 to 250 below the card's top, which is 20 under the header.
            Place(level, Engine::Vector2(0.5f, 1.0f), Engine::Vector2(760.0f, 70.0f), Engine::Vector2(0.0f, -215.0f));
            widgets.LevelText = Text("LevelText", level->transform(), "", 44.0f, Engine::TextAlignment::Left);
            widgets.LevelText->SetWordWrapping(false);
            Place(widgets.LevelText->gameObject(), Engine::Vector2(0.0f, 0.5f), Engine::Vector2(220.0f, 70.0f),
                  Engine::Vector2(110.0f, 0.0f));
            Engine::UiImage* track = Box("LevelTrack", level->transform(), Engine::Color(0.06f, 0.07f, 0.1f));
            // The track takes the right 520 of the row's 760 units and the text the left 220, with
            // 20 between them.
            Place(track->gameObject(), Engine::Vector2(1.0f, 0.5f), Engine::Vector2(520.0f, 34.0f), Engine::Vector2(-260.0f, 0.0f));
            widgets.LevelFill = Box("LevelFill", track->transform(), Engine::Color(0.55f, 0.4f, 0.95f));
            widgets.LevelFill->rectTransform()->Stretch();
            // The fill image covers the whole track; with the Filled type its visible share comes
            // from a fill amount, which is not set here.
            widgets.LevelFill->SetType(Engine::UiImage::Type::Filled);

            widgets.CurrenciesRoot = Node("Currencies", card->transform());
            Rect(widgets.CurrenciesRoot)->Stretch();
            // The last two arguments are filled in by the call. Centres at 100 and -60 are 160
            // apart, so rows 130 high leave 30 between them.
            widgets.RewardGoldText = Reward("RewardGold", widgets.CurrenciesRoot->transform(), UiArt::GoldCoin(), 100.0f,
                                            widgets.RewardGold, widgets.RewardGoldIcon);
            widgets.RewardPremiumText = Reward("RewardPremium", widgets.CurrenciesRoot->transform(), UiArt::PremiumGem(),
                                               -60.0f, widgets.RewardPremium, widgets.RewardPremiumIcon);

            // Packs, currencies and the plain text occupy the same middle part of the card and
            // would cover one another if shown together. Nothing here hides them, so the choice is
            // left to the popup component.
            widgets.PacksRoot = Node("Packs", card->transform());
            Rect(widgets.PacksRoot)->Stretch();
            // Three packs of width 170 at steps of 240 leave 70 between them. The rightmost ends
            // at 325 and its amount label at 370, within the card's half width of 440.
            widgets.CommonPack = Pack("CommonPack", widgets.PacksRoot->transform(), 0, -240.0f, widgets.CommonPacksAmount);
            widgets.RarePack = Pack("RarePack", widgets.PacksRoot->transform(), 1, 0.0f, widgets.RarePacksAmount);
            widgets.LegendaryPack =
                Pack("LegendaryPack", widgets.PacksRoot->transform(), 2, 240.0f, widgets.LegendaryPacksAmount);

            widgets.Text = Text("Text", card->transform(), "", 80.0f);
            Place(widgets.Text->gameObject(), Engine::Vector2(0.5f, 0.5f), Engine::Vector2(700.0f, 140.0f), Engine::Vector2(0.0f, 40.0f));
            widgets.SubtitleText = Text("Subtitle", card->transform(), "", 56.0f);
            Place(widgets.SubtitleText->gameObject(), Engine::Vector2(0.5f, 0.5f), Engine::Vector2(700.0f, 100.0f),
                  Engine::Vector2(0.0f, -140.0f));

            Engine::UiImage* accept = Box("AcceptButton", card->transform(), Engine::Color(0.2f, 0.68f, 0.32f));
            // Measured from the card's bottom, the button covers 60 to 200, so it keeps its place
            // there if the card's height changes.
            Place(accept->gameObject(), Engine::Vector2(0.5f, 0.0f), Engine::Vector2(460.0f, 140.0f), Engine::Vector2(0.0f, 130.0f));
            Text("Label", accept->transform(), "Claim", 64.0f)->rectTransform()->Stretch();
            auto* button = accept->gameObject()->AddComponent<Engine::Button>();
            button->SetTargetGraphic(accept);
            Core::ButtonClickSFX::AddTo(*button);

            // The component comes last, when the objects it is given exist and the fields of
            // widgets set above hold their pointers.
            auto* popup = popupObject->AddComponent<UI::GenericPayoutPopup>();
            popup->SetRoot(root);
            popup->SetPopupCard(card->transform());
            popup->SetBackgroundTint(tint);
            popup->SetAcceptButton(button);
            popup->SetWidgets(widgets);
            return popupObject;
        },
        true, "GenericPayoutPopup");
}

} // namespace Content
