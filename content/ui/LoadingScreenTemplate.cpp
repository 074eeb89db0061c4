/*
 * Builds the loading overlay: a backdrop, an art image, and a band along the bottom edge with the
 * text and the progress bar. The tree is created first, then the LoadingScreen component receives
 * the pieces it updates and the lists of art it can show.
 */
#include "content/ui/LoadingScreenTemplate.h"

#include "content/ui/UiArt.h"
#include "core/ui/loading/LoadingScreen.h"
#include "engine/ui/UiBuild.h"

namespace Content {

using namespace Engine::UiBuild;

Engine::Template LoadingScreenTemplate()
{
    return Engine::Template(
        [](Engine::Transform* parent) {
            Engine::GameObject* overlay = CanvasRoot("LoadingScreen", parent, 1000, false);
            // The visuals hang under a root of their own while the component sits on the overlay,
            // so hiding the root does not switch off the component.
            Engine::GameObject* root = Node("Root", overlay->transform());
            Rect(root)->Stretch();
            Box("Backdrop", root->transform(), Engine::Color(0.05f, 0.05f, 0.07f))->rectTransform()->Stretch();
            // Gets neither a sprite nor a size here; the dark backdrop shows wherever the art does
            // not reach.
            Engine::UiImage* background = Box("Background", root->transform(), Engine::Color::white());
            background->SetRaycastTarget(false);

            Engine::UiImage* band = Box("Band", root->transform(), Engine::Color(0.0f, 0.0f, 0.0f, 0.55f));
            // The anchors span the parent's bottom edge, so a width delta of 0 means full width.
            // With the pivot at the bottom, the band's 360 height grows upward from that edge.
            band->rectTransform()->SetAnchors(Engine::Vector2(0.0f, 0.0f), Engine::Vector2(1.0f, 0.0f));
            band->rectTransform()->SetPivot(Engine::Vector2(0.5f, 0.0f));
            band->rectTransform()->SetSizeDelta(Engine::Vector2(0.0f, 360.0f));
            // The text spans the bar, so every translation fits on one line with its dots; the
            // screen aligns it to the bar's start in reading order.
            constexpr float BarWidth = 820.0f;
            Engine::Label* text = Text("LoadingText", band->transform(), "Loading", 64.0f, Engine::TextAlignment::Left);
            Place(text->gameObject(), Engine::Vector2(0.5f, 0.0f), Engine::Vector2(BarWidth, 90.0f), Engine::Vector2(0.0f, 230.0f));

            Engine::UiImage* track = Box("BarTrack", band->transform(), Engine::Color(0.25f, 0.27f, 0.32f));
            Place(track->gameObject(), Engine::Vector2(0.5f, 0.0f), Engine::Vector2(BarWidth, 36.0f), Engine::Vector2(0.0f, 120.0f));
            Engine::UiImage* fill = Box("BarFill", track->transform(), Engine::Color(0.16f, 0.62f, 0.94f));
            fill->rectTransform()->Stretch();
            // The bar advances by fill amount, not by width, so it can stay stretched over the
            // track.
            fill->SetType(Engine::UiImage::Type::Filled);

            auto* screen = overlay->AddComponent<UI::LoadingScreen>();
            screen->SetRoot(root);
            screen->SetBackground(background);
            screen->SetLoadingText(text);
            screen->SetLoadingBarFill(fill);
            screen->SetArts(UiArt::LoadingArtAddresses());
            screen->SetVexmorArts(UiArt::PartnerLoadingArtAddresses());
            return overlay;
        },
        true, "LoadingScreen");
}

} // namespace Content
