/*
 * Runs a localized component, the text target and the engine's label together on one object, to
 * show that the text for a key travels through the target into the label. The fixture overrides
 * the table before any object exists and clears it afterwards. A target with no label beside it
 * must log an error.
 */
#include "core/localization/LabelTextTarget.h"
#include "core/localization/LocalizationSystem.h"
#include "core/localization/LocalizedLabel.h"

#include "engine/assets/TextResources.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/FrameDriver.h"

using Engine::GameObject;
using Engine::TextResources;
using namespace Localization;

namespace {

class LabelTextTargetTest : public Engine::Testing::FrameDriver {
protected:
    LabelTextTargetTest()
    {
        LocalizationSystem::Reset();
        TextResources::Override(LocalizationSystem::LocalizationFile, "key,English,German\nyes,Yes,Ja\n");
    }
    ~LabelTextTargetTest() override
    {
        TextResources::ClearOverrides();
        LocalizationSystem::Reset();
    }
};

TEST_F(LabelTextTargetTest, LocalizedLabelFillsTheEngineLabel)
{
    // Created inactive so that the label, the target and the key are all in place before
    // activation fills in the text.
    GameObject* go = Create("label", nullptr, false);
    go->AddComponent<Engine::RectTransform>();
    auto* label = go->AddComponent<Engine::Label>();
    // Set to the opposite of the expected value, so the check below shows that localizing turned
    // it off.
    label->SetRightToLeft(true);
    go->AddComponent<LabelTextTarget>();
    go->AddComponent<LocalizedLabel>()->SetKey("yes");
    go->SetActive(true);
    EXPECT_EQ(label->text(), "Yes");
    EXPECT_FALSE(label->isRightToLeft()) << "shaped text is drawn left to right";
    EXPECT_GT(label->preferredWidth(), 0.0f);
}

TEST_F(LabelTextTargetTest, WithoutALabelItLogs)
{
    GameObject* go = Create("lonely");
    go->AddComponent<LabelTextTarget>()->SetText("x");
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "No Label next to the localized text target"));
}

} // namespace
