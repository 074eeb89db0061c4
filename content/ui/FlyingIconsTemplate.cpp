/*
 * Makes the template for one kind of flying reward icon. The template builds a canvas root with a
 * particle component, and gives that component two callbacks: one dresses a bare object as an
 * icon, the other passes a sorting order on to the canvas.
 */
#include "content/ui/FlyingIconsTemplate.h"

#include "content/ui/UiArt.h"
#include "engine/ui/UiBuild.h"
#include "core/ui/rewards/RewardAnimationFlyingParticles.h"
#include "engine/ui/Canvas.h"

#include <memory>

namespace Content {

using namespace Engine::UiBuild;

namespace {

// An id that matches none of the three tests, "gold" included, gets the gold coin.
std::shared_ptr<Engine::Sprite> SpriteFor(const std::string& id)
{
    if (id == "premium")
        return UiArt::PremiumGem();
    if (id == "exp")
        return UiArt::ExpStar();
    if (id == "likes")
        return UiArt::LikesHeart();
    return UiArt::GoldCoin();
}

} // namespace

Engine::Template FlyingIconsTemplate(const std::string& id)
{
    return Engine::Template(
        [id](Engine::Transform* parent) {
            Engine::GameObject* root = CanvasRoot("FlyingIcons " + id, parent, 0, false);
            Rect(root)->Stretch();
            auto* canvas = root->GetComponent<Engine::Canvas>();
            auto* icons = root->AddComponent<UI::RewardAnimationFlyingParticles>();
            std::shared_ptr<Engine::Sprite> sprite = SpriteFor(id);
            // The icons share one sprite through the captured pointer. The sprite is set before
            // SetNativeSize, which takes its size from it.
            icons->SetIconDecorator([sprite](Engine::GameObject& icon) {
                icon.AddComponent<Engine::RectTransform>();
                auto* image = icon.AddComponent<Engine::UiImage>();
                image->SetSprite(sprite);
                image->SetNativeSize();
                image->SetRaycastTarget(false);
            });
            // The reference is tested before use, so an order arriving after the canvas is gone is
            // ignored.
            Engine::Ref<Engine::Canvas> sink = canvas;
            icons->SetSortingOrderSink([sink](int order) {
                if (sink)
                    sink->SetSortingOrder(order);
            });
            return root;
        },
        true, "FlyingIcons " + id);
}

} // namespace Content
