// The gallery is where the toolkit is tried by hand: its widgets answer input that comes the
// window's way (the input system, fed by a script here).
#include "engine/input/InputScript.h"
#include "engine/render/SceneQuery.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiGallery.h"
#include "tests/support/FrameDriver.h"

#include <string>
#include <vector>

namespace {

using namespace Engine;

class UiGalleryTest : public Testing::FrameDriver {
protected:
    UiGalleryTest() : script(InputScript::AddTo(world()))
    {
        UiGallery::Build(world());
        Step();
    }

    template <typename T>
    std::vector<T*> All()
    {
        return FindEnabledComponents<T>(world());
    }
    static Rect ScreenRect(Component* component) { return static_cast<RectTransform*>(component->transform())->worldRect(); }

    InputScript& script;
};

TEST_F(UiGalleryTest, TogglesSliderAndScrollListAnswerScriptedTouches)
{
    const std::vector<Toggle*> toggles = All<Toggle>();
    ASSERT_EQ(toggles.size(), 2u);
    ASSERT_TRUE(toggles[0]->isOn());
    ASSERT_FALSE(toggles[1]->isOn());
    Slider* slider = All<Slider>().at(0);
    ASSERT_EQ(slider->value(), 60.0f);
    ScrollRect* scroll = All<ScrollRect>().at(0);
    const float scrolled = scroll->verticalNormalizedPosition();

    script.Tap(0.2, ScreenRect(toggles[0]).center());
    script.Tap(0.4, ScreenRect(toggles[1]).center());
    const Rect track = ScreenRect(slider);
    script.Drag(track.center(), {track.xMin() + 0.2f * track.width, track.center().y}, 0.6, 0.3);
    // Dragging the list up shows items further down.
    const Vector2 list = ScreenRect(scroll).center();
    script.Drag(list, list + Vector2(0, 200), 1.2, 0.4);
    StepSeconds(2.0);

    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[1]->isOn());
    EXPECT_NEAR(slider->value(), 20.0f, 3.0f); // the drag's last step comes with the release, which drags no more
    bool shown = false;
    for (Label* label : All<Label>())
        shown = shown || label->text() == "Volume " + std::to_string(static_cast<int>(slider->value()));
    EXPECT_TRUE(shown) << "the value beside the slider follows it";
    EXPECT_LT(scroll->verticalNormalizedPosition(), scrolled - 0.1f);
}

} // namespace
