#include "engine/text/RtlShaper.h"

#include <gtest/gtest.h>

using Engine::RtlShaper;

namespace {

TEST(RtlShaper, JoinsArabicLettersAndReversesThem)
{
    // meem reh hah beh alef: reh joins only to the right, so hah starts a new group.
    EXPECT_EQ(RtlShaper::Shape("مرحبا"), "\uFE8E\uFE92\uFEA3\uFEAE\uFEE3");
}

TEST(RtlShaper, LamAlefBecomesOneLigature)
{
    EXPECT_EQ(RtlShaper::Shape("لا"), "\uFEFB");
}

TEST(RtlShaper, LeftToRightRunsKeepTheirOrderInsideRightToLeftLine)
{
    // Logical "<alef> 12 ab": the runs go right to left, each Latin or digit run reads left to right.
    EXPECT_EQ(RtlShaper::Shape("ا 12 ab"), "ab 12 \uFE8D");
    EXPECT_EQ(RtlShaper::Shape("ا abc"), "abc \uFE8D");
}

TEST(RtlShaper, ShapesEachLineOnItsOwn)
{
    EXPECT_EQ(RtlShaper::Shape("لا\nا"), "\uFEFB\n\uFE8D");
    EXPECT_EQ(RtlShaper::Shape(""), "");
    EXPECT_EQ(RtlShaper::Shape("\n"), "\n");
}

TEST(RtlShaper, LatinTextIsUnchanged)
{
    EXPECT_EQ(RtlShaper::Shape("Hello"), "Hello");
}

} // namespace
