// The four flying-icon effects as the game builds them: sixteen icons each, drawn at the icon
// art's own size and never catching a touch.
#include "content/ui/FlyingIconsTemplate.h"
#include "core/ui/rewards/RewardAnimationFlyingParticles.h"
#include "engine/di/DiContainer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "tests/support/FrameDriver.h"

namespace {

class FlyingIconsTemplateTest : public Engine::Testing::FrameDriver {};

TEST_F(FlyingIconsTemplateTest, IconsShowTheirArtAtItsOwnSizeAndTakeNoTouches)
{
    Engine::DiContainer container;
    for (const char* id : {"gold", "premium", "exp", "likes"}) {
        Engine::GameObject* go = container.InstantiateWithInjection(Content::FlyingIconsTemplate(id));
        auto* icons = go->GetComponent<UI::RewardAnimationFlyingParticles>();
        ASSERT_NE(icons, nullptr) << id;
        for (int i = 0; i < UI::RewardAnimationFlyingParticles::PoolSize; ++i) {
            auto* image = icons->Icon(i)->GetComponent<Engine::UiImage>();
            ASSERT_NE(image, nullptr) << id << " " << i;
            ASSERT_NE(image->sprite(), nullptr) << id;
            EXPECT_EQ(image->rectTransform()->size(), image->sprite()->size()) << id << " " << i;
            EXPECT_FALSE(image->raycastTarget()) << id;
        }
    }
}

} // namespace
