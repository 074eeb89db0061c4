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

namespace {

TEST(RtlShaper, RichTextTagsStayWholeAndPaired)
{
    // bold peace: the word is shaped and reversed, the tags keep their order.
    EXPECT_EQ(RtlShaper::Shape("<b>سلام</b>"), "<b>\uFEE1\uFEFC\uFEB3</b>");
    EXPECT_EQ(RtlShaper::Shape("<color=#FF0000>لا</color> ا"), "\uFE8D <color=#FF0000>\uFEFB</color>");
    // A Latin run inside keeps its tags around it.
    EXPECT_EQ(RtlShaper::Shape("ا <color=red>Hi</color>"), "<color=red>Hi</color> \uFE8D");
    // A sprite stands where it was, seen from the right.
    EXPECT_EQ(RtlShaper::Shape("<sprite=2> ا"), "\uFE8D <sprite=2>");
    // Nested tags.
    EXPECT_EQ(RtlShaper::Shape("<size=40><b>لا</b></size>"), "<size=40><b>\uFEFB</b></size>");
}

TEST(RtlShaper, AngleBracketsThatAreNoTagsAreText)
{
    // Mirrored as right-to-left punctuation, not kept as a tag.
    EXPECT_EQ(RtlShaper::Shape("ا < ب"), "\uFE8F > \uFE8D");
}

} // namespace
