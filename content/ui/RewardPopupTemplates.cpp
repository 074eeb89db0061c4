#include "content/ui/RewardPopupTemplates.h"

#include "content/ui/UiArt.h"
#include "content/ui/UiBuild.h"
#include "ui/hub/rewards/GenericPayoutPopup.h"

namespace Content {

using namespace UiBuild;

namespace {

// An icon with its amount label beside it.
Engine::Label* Reward(const std::string& name, Engine::Transform* parent, std::shared_ptr<Engine::Sprite> icon,
                      float y, Engine::GameObject*& root)
{
    root = Node(name, parent);
    Place(root, Engine::Vector2(0.5f, 0.5f), Engine::Vector2(500.0f, 130.0f), Engine::Vector2(0.0f, y));
    Engine::UiImage* image = Box("Icon", root->transform(), Engine::Color::white());
    image->SetSprite(std::move(icon));
    Place(image->gameObject(), Engine::Vector2(0.0f, 0.5f), Engine::Vector2(120.0f, 120.0f), Engine::Vector2(90.0f, 0.0f));
    Engine::Label* amount = Text("Amount", root->transform(), "+0", 80.0f, Engine::TextAlignment::Left);
    Place(amount->gameObject(), Engine::Vector2(0.0f, 0.5f), Engine::Vector2(320.0f, 120.0f), Engine::Vector2(330.0f, 0.0f));
    return amount;
}

} // namespace

Engine::Template GenericPayoutPopupTemplate()
{
    return Engine::Template(
        [](Engine::Transform* parent) {
            Engine::GameObject* popupObject = Node("GenericPayoutPopup", parent, false);
            Rect(popupObject)->Stretch();
            Engine::GameObject* root = Node("Root", popupObject->transform());
            Rect(root)->Stretch();
            Engine::UiImage* tint = Box("BackgroundTint", root->transform(), Engine::Color(0.02f, 0.02f, 0.05f, 0.75f));
            tint->rectTransform()->Stretch();

            Engine::UiImage* card = Box("Popup", root->transform(), Engine::Color(0.13f, 0.15f, 0.2f));
            Place(card->gameObject(), Engine::Vector2(0.5f, 0.5f), Engine::Vector2(880.0f, 900.0f));
            Engine::UiImage* header = Box("Header", card->transform(), Engine::Color(0.95f, 0.7f, 0.15f));
            Place(header->gameObject(), Engine::Vector2(0.5f, 1.0f), Engine::Vector2(880.0f, 160.0f), Engine::Vector2(0.0f, -80.0f));
            Text("Title", header->transform(), "Reward!", 84.0f)->rectTransform()->Stretch();

            UI::GenericPayoutPopup::Widgets widgets;
            widgets.CurrenciesRoot = Node("Currencies", card->transform());
            Rect(widgets.CurrenciesRoot)->Stretch();
            widgets.RewardGoldText = Reward("RewardGold", widgets.CurrenciesRoot->transform(), UiArt::GoldCoin(), 120.0f, widgets.RewardGold);
            widgets.RewardPremiumText =
                Reward("RewardPremium", widgets.CurrenciesRoot->transform(), UiArt::PremiumGem(), -40.0f, widgets.RewardPremium);
            widgets.Text = Text("Text", card->transform(), "", 80.0f);
            Place(widgets.Text->gameObject(), Engine::Vector2(0.5f, 0.5f), Engine::Vector2(700.0f, 140.0f), Engine::Vector2(0.0f, 60.0f));
            widgets.SubtitleText = Text("Subtitle", card->transform(), "", 56.0f);
            Place(widgets.SubtitleText->gameObject(), Engine::Vector2(0.5f, 0.5f), Engine::Vector2(700.0f, 100.0f),
                  Engine::Vector2(0.0f, -120.0f));

            Engine::UiImage* accept = Box("AcceptButton", card->transform(), Engine::Color(0.2f, 0.68f, 0.32f));
            Place(accept->gameObject(), Engine::Vector2(0.5f, 0.0f), Engine::Vector2(460.0f, 140.0f), Engine::Vector2(0.0f, 130.0f));
            Text("Label", accept->transform(), "Claim", 64.0f)->rectTransform()->Stretch();
            auto* button = accept->gameObject()->AddComponent<Engine::Button>();
            button->SetTargetGraphic(accept);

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
