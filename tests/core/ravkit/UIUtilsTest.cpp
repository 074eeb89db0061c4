/*
 * Checks whether a pressed pointer lies over a UI element, with and without an event system.
 */
#include "core/ravkit/utils/UIUtils.h"

#include "tests/engine/ui/UiFixture.h"

using Engine::PointerPhase;
using Engine::Rect;
using Engine::Vector2;
using Ravkit::Modules::Utils::UIUtils;

namespace {

class UIUtilsTest : public Engine::Testing::UiFixture {};

TEST_F(UIUtilsTest, PointerOverUiWhileAnyPointerIsDownOverAnElement)
{
    ImageAt("Button", Rect(0, 0, 200, 200));
    EXPECT_FALSE(UIUtils::IsPointerOverUI());

    // Pointer 3 stays down outside the 200 by 200 image throughout, so the answer must come from
    // looking at pointer 4 too.
    events().ProcessPointer(3, {500, 500}, PointerPhase::Began);
    EXPECT_FALSE(UIUtils::IsPointerOverUI());
    events().ProcessPointer(4, {100, 100}, PointerPhase::Began);
    EXPECT_TRUE(UIUtils::IsPointerOverUI());
    events().ProcessPointer(4, {100, 100}, PointerPhase::Ended);
    EXPECT_FALSE(UIUtils::IsPointerOverUI());
}

// Uses no fixture, so no event system is set up.
TEST(UIUtils, NoEventSystemMeansNotOverUi)
{
    EXPECT_FALSE(UIUtils::IsPointerOverUI());
}

} // namespace
