/*
 * Exercises the unlock lists and the selected skin of each tool on a directly built
 * ToolsSkinsState, checking its public fields together with the Info lines it logs. The log
 * capture stands before the state, so it already listens when the first message is written.
 * Repeated unlocks must leave one entry and one line, and a tool value past the last one is
 * tolerated on write but throws on read.
 */
#include "detailing/tools/ToolsSkinsState.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace {

using Detailing::Tools::EDetailingTool;
using Detailing::Tools::EToolSkinBundle;
using Detailing::Tools::ToolsSkinsState;

TEST(ToolsSkinsState, UnlockingTwiceKeepsOneEntryAndLogsOnce)
{
    Engine::LogCapture log;
    ToolsSkinsState state;
    state.Unlock("gold_cloth", true);
    state.Unlock("gold_cloth", true);
    state.Unlock("red_brush", false);
    EXPECT_EQ(state.UnlockedSkins, (std::vector<std::string>{"gold_cloth", "red_brush"}));
    // The second argument of Unlock decides this list: red_brush came with false, so it counts as
    // unlocked but not as new.
    EXPECT_EQ(state.NewSkinsIds, (std::vector<std::string>{"gold_cloth"}));
    state.UnlockBundle(EToolSkinBundle::SpaceSkinSet);
    state.UnlockBundle(EToolSkinBundle::SpaceSkinSet);
    EXPECT_TRUE(state.IsBundleUnlocked(EToolSkinBundle::SpaceSkinSet));
    EXPECT_FALSE(state.IsBundleUnlocked(EToolSkinBundle::Daily));
    EXPECT_EQ(log.Lines(Engine::LogLevel::Info),
              (std::vector<std::string>{"Tool skin unlocked: gold_cloth", "Tool skin unlocked: red_brush",
                                        "Tool skin bundle unlocked: SpaceSkinSet"}));
}

TEST(ToolsSkinsState, EachToolKindHasItsOwnSelection)
{
    Engine::LogCapture log;
    ToolsSkinsState state;
    for (int tool = 0; tool < 10; ++tool)
        state.SetSelectedId(static_cast<EDetailingTool>(tool), "skin_" + std::to_string(tool));
    EXPECT_EQ(state.SelectedFoamGun, "skin_0");
    EXPECT_EQ(state.SelectedLamp, "skin_6");
    EXPECT_EQ(state.SelectedTrashCan, "skin_9");
    for (int tool = 0; tool < 10; ++tool)
        EXPECT_EQ(state.GetSelectedId(static_cast<EDetailingTool>(tool)), "skin_" + std::to_string(tool));
    // Ten selections log in loop order, so index 3 is the line for tool 3, which prints as Brush.
    EXPECT_EQ(log.Lines(Engine::LogLevel::Info)[3], "Select skin_3, Brush");

    // Stands outside the try block, so an exception here would fail the test.
    state.SetSelectedId(static_cast<EDetailingTool>(10), "nowhere");
    try {
        state.GetSelectedId(static_cast<EDetailingTool>(10));
        FAIL() << "no throw";
    } catch (const Engine::ArgumentOutOfRangeException& error) {
        EXPECT_EQ(error.ParamName(), "detailingTool");
    }
}

} // namespace
