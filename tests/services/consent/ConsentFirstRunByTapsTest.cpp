// The first run in the EU played by taps through the real boot: the age question, then the
// consent banner for an adult, nothing more for a child; the boot goes on to the main scene.
#include "core/installers/GameComposition.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/io/Device.h"
#include "engine/ui/RectTransform.h"
#include "platform/consent/LocalConsentPlatform.h"
#include "tests/services/consent/ConsentTestSupport.h"
#include "tests/support/FrameDriver.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using Services::Consent::VQJ_Usercentrics_Manager;

// One player's way through the first run. In the child's case no banner button is named and the
// consents must still come out, as denied.
struct FirstRunCase {
    const char* name;
    bool child;           // taps the slider's low end before OK
    const char* answer;   // the banner's button; nullptr: no banner expected
    bool consented;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FirstRunCase. Failures then show the case's name and not its raw bytes.
void PrintTo(const FirstRunCase& c, std::ostream* os) { *os << c.name; }

class ConsentFirstRunByTapsTest : public Engine::Testing::FrameDriver, public ::testing::WithParamInterface<FirstRunCase> {
protected:
    // The game member is built before this body runs, so the reset comes after the composition is
    // made but before a test calls Boot.
    ConsentFirstRunByTapsTest() { ConsentTesting::ResetConsentState(); }
    ~ConsentFirstRunByTapsTest() override
    {
        ConsentTesting::ResetConsentState();
        Engine::Device::ResetToDefaults();
    }

    // Paths start at the manager's own object. Instance() must exist by then, which is why the
    // first wait in the test checks it before asking for the popup.
    Engine::GameObject* Part(const std::string& path) const { return VQJ_Usercentrics_Manager::Instance()->gameObject()->FindChild(path); }
    // A part that does not exist yet counts as not shown, so this can be polled while the screens
    // are still being built.
    bool Shown(const std::string& path) const { return Part(path) && Part(path)->activeInHierarchy(); }
    static Engine::Rect ScreenRect(Engine::GameObject* go) { return static_cast<Engine::RectTransform*>(go->transform())->worldRect(); }

    // A finger down and up, through the device input as a player's tap.
    void Tap(Engine::Vector2 at)
    {
        auto& input = Engine::InputSystem::Of(world());
        input.QueueTouch(0, Engine::TouchPhase::Began, at);
        // Press and release get a frame each, so the UI handles them as two separate steps.
        Step();
        input.QueueTouch(0, Engine::TouchPhase::Ended, at);
        Step();
    }
    void Tap(const std::string& path) { Tap(ScreenRect(Part(path)).center()); }

    Core::Installers::GameComposition game{world()};
};

TEST_P(ConsentFirstRunByTapsTest, PlaysTheFirstRun)
{
    const FirstRunCase& c = GetParam();
    // Reachability and the script are set before Boot, because the consent questions come up
    // during the boot.
    Engine::Device::SetInternetReachability(Engine::InternetReachability::ReachableViaLocalArea);
    game.SetConsentScript(*Platform::Consent::LocalConsentScript::Parse("eu"));
    game.Boot();
    ASSERT_TRUE(RunUntil([&] { return VQJ_Usercentrics_Manager::Instance() && Shown("AgePopup"); }, 60)) << "the age question comes first";
    Step(); // laid out
    if (c.child) {
        // The tap lands 4 units inside the left edge at half height, still on the slider but at
        // its low end. An adult case leaves the slider at its starting age.
        const Engine::Rect slider = ScreenRect(Part("AgePopup/Panel/AgeSlider"));
        Tap(Engine::Vector2(slider.x + 4.0f, slider.center().y));
    }
    Tap("AgePopup/Panel/OK Button");
    EXPECT_FALSE(Shown("AgePopup"));
    auto* platform = game.projectContainer().Resolve<Platform::Consent::LocalConsentPlatform>();
    if (c.answer) {
        ASSERT_TRUE(RunUntil([&] { return Shown("ConsentDialog"); }, 10));
        Step();
        EXPECT_EQ(game.mainContainer(), nullptr) << "the boot waits for the answer";
        Tap(std::string("ConsentDialog/Panel/") + c.answer);
        EXPECT_FALSE(Shown("ConsentDialog"));
    }
    ASSERT_TRUE(RunUntil([&] { return game.mainContainer() != nullptr; }, 60)) << "the answer lets the boot go on";
    // A child sees no layer at all, yet the platform must end up with stored choices, just as
    // after an answered banner.
    EXPECT_EQ(platform->layersShown(), c.answer ? 1 : 0);
    EXPECT_EQ(VQJ_Usercentrics_Manager::Instance()->IsUserAdult(), !c.child);
    for (bool consent : VQJ_Usercentrics_Manager::Instance()->GetVqjStandardSdkConsents()) EXPECT_EQ(consent, c.consented);
    EXPECT_TRUE(platform->HasStoredChoices());
}

// The case names become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Answers, ConsentFirstRunByTapsTest,
                         ::testing::Values(FirstRunCase{"AdultAccepts", false, "Accept all Button", true},
                                           FirstRunCase{"AdultDenies", false, "Deny all Button", false},
                                           FirstRunCase{"ChildIsDeniedWithoutTheBanner", true, nullptr, false}),
                         [](const ::testing::TestParamInfo<FirstRunCase>& info) { return std::string(info.param.name); });

} // namespace
