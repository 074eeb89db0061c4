// Whether a screen position lies on a UI element: the scratch tool asks before starting a stroke.
#include "core/ui/UIManager.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

class UIManagerRaycastTest : public Engine::Testing::UiFixture {
protected:
    UIManagerRaycastTest()
    {
        manager = Create("UIManager")->AddComponent<UI::UIManager>();
        manager->SetEventSystem(&events());
    }

    UI::UIManager* manager = nullptr;
};

TEST_F(UIManagerRaycastTest, HitsOnlyElementsThatTakeTouches)
{
    Engine::GameObject* button = ImageAt("Button", Engine::Rect(100, 100, 200, 200));
    ImageAt("Decoration", Engine::Rect(600, 100, 200, 200))->GetComponent<Engine::UiImage>()->SetRaycastTarget(false);
    struct Case {
        Engine::Vector2 at;
        bool hit;
    };
    for (const Case& c : {Case{{150, 150}, true}, Case{{500, 150}, false}, Case{{700, 150}, false}})
        EXPECT_EQ(manager->TestRaycastHit(c.at), c.hit) << c.at.x;
    button->SetActive(false);
    EXPECT_FALSE(manager->TestRaycastHit({150, 150})); // answers afresh on every call
}

} // namespace
