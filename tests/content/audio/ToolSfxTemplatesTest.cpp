// The tool controllers' templates carry their loops: a looping source of the right category on
// the Tools group, silent while the finger is up.
#include "content/ContentCatalogue.h"
#include "content/audio/ToolSfxTemplates.h"
#include "content/tools/ToolControllerTemplates.h"
#include "detailing/tools/sfx/GenericToolSFX.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "tests/support/FrameDriver.h"

#include <set>

namespace {

using namespace Detailing::Tools;

class ToolSfxTemplatesTest : public Engine::Testing::FrameDriver {
protected:
    void SetUp() override
    {
        FrameDriver::SetUp();
        Content::RegisterContent(Engine::Assets::Of(world()).catalogue());
    }
};

TEST_F(ToolSfxTemplatesTest, EveryControllerTemplateLoopsItsCategoryOnTheToolsGroup)
{
    // Collects the categories over the whole loop for the check after it. Several tools may share
    // one, which the set stores once.
    std::set<ToolsSFXCategory> heard;
    for (const ToolsManager::ControllerInfo& info : Content::Tools::ToolControllerTemplates::All()) {
        SCOPED_TRACE(ToString(info.Controller));
        Engine::GameObject* tool = info.Template.build(nullptr);
        auto* sfx = tool->GetComponent<GenericToolSFX>();
        const auto category = Content::Audio::ToolLoopCategory(info.Controller);
        // Holds both ways: a template has the component exactly when its controller has a loop
        // category. That is also why category can be dereferenced below once sfx is known to be
        // non-null.
        ASSERT_EQ(sfx != nullptr, category.has_value());
        if (!sfx)
            continue;
        heard.insert(*category);
        EXPECT_EQ(sfx->SfxCategory, *category);
        EXPECT_TRUE(sfx->PlayOnlyOnMouseDown) << "silent while the finger is up";
        // Asserted rather than expected, because the following lines go through the source, and
        // later through its group.
        ASSERT_TRUE(sfx->AudioSource);
        EXPECT_TRUE(sfx->AudioSource->loop());
        ASSERT_TRUE(sfx->AudioSource->outputAudioMixerGroup());
        EXPECT_EQ(sfx->AudioSource->outputAudioMixerGroup()->path(), "Master/Sfx/Tools") << "muted with the sound effects";
    }
    // The loop above also passes when a tool has neither component nor category, so a wash tool
    // that lost both would go unnoticed without this check.
    for (ToolsSFXCategory wash : {ToolsSFXCategory::FoamGun, ToolsSFXCategory::PressureWasher, ToolsSFXCategory::ClothWipe})
        EXPECT_TRUE(heard.contains(wash)) << ToString(wash) << ": the exterior wash tools sound";
}

TEST_F(ToolSfxTemplatesTest, ToolsWhoseSoundsAreTheirStagesOneShotsHaveNoLoop)
{
    // An empty category is how a controller says that it has no loop.
    for (EToolController c : {EToolController::ExteriorScratchesLamp, EToolController::TrashCanController, EToolController::WindowHammer})
        EXPECT_FALSE(Content::Audio::ToolLoopCategory(c).has_value()) << ToString(c);
    // Walks all controllers by number, which needs them to run from 0 without gaps. Those without
    // a loop are passed over, and the others must not loop a sound meant to be heard once.
    for (int c = 0; c < ToolControllerCount; ++c) {
        const auto category = Content::Audio::ToolLoopCategory(static_cast<EToolController>(c));
        if (category) {
            EXPECT_NE(*category, ToolsSFXCategory::JobDone);
            EXPECT_NE(*category, ToolsSFXCategory::HammerWindowBreak);
        }
    }
}

} // namespace
