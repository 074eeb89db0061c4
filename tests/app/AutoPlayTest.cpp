// What the scripted player sees and what it counts against a run: the buttons a finger could
// press (not those covered by a popup, hidden or disabled) and the error lines an offline run
// does not expect.
#include "app/AutoPlayButtons.h"
#include "app/AutoPlayErrorWatch.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "tests/engine/ui/UiFixture.h"

#include <gtest/gtest.h>

namespace App {
namespace {

using Engine::Rect;
using Engine::Vector2;

class AutoPlayButtonsTest : public Engine::Testing::UiFixture {
protected:
    Engine::Button* ButtonAt(const std::string& name, Rect screen, Engine::GameObject* parent = nullptr)
    {
        return ImageAt(name, screen, parent)->AddComponent<Engine::Button>();
    }
    std::vector<std::string> Names()
    {
        std::vector<std::string> names;
        for (const auto& button : FindTappableButtons(world())) names.push_back(button.Name);
        return names;
    }
};

TEST_F(AutoPlayButtonsTest, SeesOnlyButtonsAFingerCouldPress)
{
    ButtonAt("Open", Rect(100, 100, 200, 100));
    ButtonAt("Hidden", Rect(100, 300, 200, 100))->gameObject()->SetActive(false);
    ButtonAt("Disabled", Rect(100, 500, 200, 100))->SetInteractable(false);
    ButtonAt("Covered", Rect(500, 100, 200, 100));
    ImageAt("Popup", Rect(450, 50, 400, 300)); // drawn after, in front
    ButtonAt("SlidOut", Rect(100, -400, 200, 100));
    Engine::GameObject* withLabel = ImageAt("Framed", Rect(500, 700, 300, 200));
    withLabel->AddComponent<Engine::Button>();
    ImageAt("Label", Rect(500, 700, 300, 200), withLabel); // the hit lands on its child
    Step();

    EXPECT_EQ(Names(), (std::vector<std::string>{"Open", "Framed"}));
    const auto buttons = FindTappableButtons(world());
    ASSERT_NE(FindButton(buttons, "Open"), nullptr);
    EXPECT_FLOAT_EQ(FindButton(buttons, "Open")->Center.x, 200.0f);
    EXPECT_FLOAT_EQ(FindButton(buttons, "Open")->Center.y, 150.0f);
    EXPECT_EQ(FindButton(buttons, "Covered"), nullptr);
    EXPECT_EQ(DescribeButtons(buttons), "Open, Framed");
    EXPECT_EQ(DescribeButtons({}), "none");
}

TEST_F(AutoPlayButtonsTest, ATapAtTheCentreReachesTheButton)
{
    int clicks = 0;
    auto subscription = ButtonAt("Open", Rect(300, 900, 240, 120))->onClick().Add([&] { ++clicks; });
    Step();
    const auto buttons = FindTappableButtons(world());
    ASSERT_EQ(buttons.size(), 1u);
    Tap(0, buttons.front().Center);
    EXPECT_EQ(clicks, 1);
}

TEST(AutoPlayErrorWatchTest, CountsOnlyErrorsAnOfflineRunDoesNotExpect)
{
    Engine::LogCapture quiet;
    AutoPlayErrorWatch watch;
    // The service SDK's lines carry rich-text tags around its name.
    Engine::Log::Error("<color=white>kestro</color>: error occurred while downloading: Could not resolve host");
    Engine::Log::Error("<color=white>kestro</color>: couldn't download any config. default behaviour is enabled.");
    Engine::Log::Error("<color=white>kestro</color>: kestro plugin is not initialized! Call Kestro.Initialize first.");
    Engine::Log::Warning("Something odd");
    EXPECT_EQ(watch.UnexpectedCount(), 0);
    EXPECT_FALSE(watch.FirstUnexpected());

    Engine::Log::Error("The car failed to load", "hatch_mini");
    Engine::Log::Error("A second one");
    EXPECT_EQ(watch.UnexpectedCount(), 2);
    EXPECT_EQ(watch.FirstUnexpected().value_or(""), "The car failed to load (hatch_mini)");
}

TEST(AutoPlayErrorWatchTest, StopsWatchingWhenGone)
{
    Engine::LogCapture quiet;
    std::optional<AutoPlayErrorWatch> watch(std::in_place);
    watch.reset();
    Engine::Log::Error("after the run"); // would use a freed sink
}

} // namespace
} // namespace App
