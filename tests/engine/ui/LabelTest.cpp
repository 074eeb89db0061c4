/*
 * Checks rich-text parsing and what a Label does with the result: measuring, wrapping,
 * right-to-left placing and quad building. The parser tests need no world; the table test flattens
 * the parsed elements into two strings, one for characters and one for styles, and compares both
 * with the expected row. The label tests build a Label under the fixture's canvas, change its text
 * or settings and read the results back at once, with no frame step in between. The last test
 * covers a font file that is not there.
 */
#include "engine/text/Utf8.h"
#include "engine/ui/Font.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Sprite.h"
#include "tests/engine/ui/UiFixture.h"

#include <string>

using namespace Engine;
using Engine::Testing::UiFixture;

namespace {

// Puts '#' in place of a sprite, so the string keeps one character per element: "12 <sprite=2>"
// reads "12 #".
std::string Text(const std::vector<RichElement>& elements)
{
    std::u32string out;
    for (const RichElement& e : elements)
        out.push_back(e.Sprite >= 0 ? U'#' : e.Codepoint);
    return Utf8::Encode(out);
}

// The first matching test wins, so a sprite hides its tint, and red or green hides a changed size.
// A tint other than those two falls through to the size and bold checks. The 10 must equal the
// base size given to the parser, or plain text would read as 's'.
std::string Styles(const std::vector<RichElement>& elements)
{
    // One letter per element: b(old), r/g (tint), s(ize changed), S(prite); '.' when plain.
    std::string out;
    for (const RichElement& e : elements) {
        if (e.Sprite >= 0)
            out += 'S';
        else if (e.Tint && *e.Tint == Color::red())
            out += e.Bold ? 'R' : 'r';
        else if (e.Tint && *e.Tint == Color::green())
            out += e.Bold ? 'G' : 'g';
        else if (e.Size != 10.0f)
            out += 's';
        else
            out += e.Bold ? 'b' : '.';
    }
    return out;
}

TEST(RichText, ParseTable)
{
    struct Case {
        const char* markup;
        const char* text;
        const char* styles;
    };
    // Known tags vanish from the text, while unknown or malformed ones stay as literal characters:
    // "<foo>bar" gives eight plain elements. A stray closing tag is dropped. Closing a nested
    // colour returns to the outer one, and 200% of the base size 10 is 20, which shows as 's'.
    const Case cases[] = {
        {"plain", "plain", "....."},
        {"a<color=#FF0000>b</color>c", "abc", ".r."},
        {"<b>x<color=#00FF00>y</color></b>z", "xyz", "bG."},
        {"<color=#FF0000>r<color=#00FF00>g</color>r</color>", "rgr", "rgr"},
        {"<size=20>S</size>n", "Sn", "s."},
        {"<size=200%>S</size>", "S", "s"},
        {"12 <sprite=2>", "12 #", "...S"},
        {"<sprite=7><sprite=1>", "##", "SS"},
        {"<foo>bar", "<foo>bar", "........"},
        {"<color=#GG0000>x", "<color=#GG0000>x", "................"},
        {"<sprite=x>", "<sprite=x>", ".........."},
        {"a < b", "a < b", "....."},
        {"unclosed <b", "unclosed <b", "..........."},
        {"stray</b>end", "strayend", "........"},
        {"<color=red>r</color>", "r", "r"},
    };
    for (const Case& c : cases) {
        const auto elements = RichText::Parse(Utf8::Decode(c.markup), 10.0f);
        EXPECT_EQ(Text(elements), c.text) << c.markup;
        EXPECT_EQ(Styles(elements), c.styles) << c.markup;
    }
}

TEST(RichText, SpriteIndicesAndPlainMode)
{
    const auto elements = RichText::Parse(Utf8::Decode("<sprite=6>"), 10.0f);
    // Fatal on failure, because the next check indexes the first element.
    ASSERT_EQ(elements.size(), 1u);
    EXPECT_EQ(elements[0].Sprite, 6);
    // Passing false turns tag parsing off, so the tags come back as ordinary characters.
    EXPECT_EQ(Text(RichText::Parse(Utf8::Decode("<b>x</b>"), 10.0f, false)), "<b>x</b>");
}

class LabelTest : public UiFixture {
protected:
    // The default size of 36 is the one the expected numbers in the tests are built on.
    Label* MakeLabel(const std::string& text, float size = 36.0f)
    {
        GameObject* go = Ui("Label", canvasObject);
        auto* label = go->AddComponent<Label>();
        label->SetFontSize(size);
        label->SetText(text);
        return label;
    }
};

TEST_F(LabelTest, PreferredSizesAreValidRightAfterSettingText)
{
    Label* label = MakeLabel("Hello");
    label->SetWordWrapping(false);
    const float width = label->preferredWidth();
    // Loose bounds of 72 to 180, so the check does not depend on exact glyph widths.
    EXPECT_GT(width, 36.0f * 2);
    EXPECT_LT(width, 36.0f * 5);
    // DejaVu Sans: ascent 1901, descent 483 and no line gap per 2048 units.
    EXPECT_NEAR(label->preferredHeight(), 36.0f * 2384.0f / 2048.0f, 1e-3f);

    // The widest line sets the width, so a second equal line leaves it alone and doubles the
    // height from 41.90625 to 83.8125.
    label->SetText("Hello\nHello");
    EXPECT_NEAR(label->preferredWidth(), width, 1e-3f);
    EXPECT_NEAR(label->preferredHeight(), 2 * 36.0f * 2384.0f / 2048.0f, 1e-3f);

    label->SetText("Hello Hello");
    // More than double, because the space between the words has a width too.
    EXPECT_GT(label->preferredWidth(), 2 * width);
    EXPECT_NEAR(label->TextWidthAt(72.0f), 2 * label->preferredWidth(), 1e-2f);
}

TEST_F(LabelTest, WrapsAtTheRectWidthOnSpaces)
{
    Label* label = MakeLabel("one two three four");
    // Wide enough for the whole text on one line, which gives the height to compare with.
    Rt(label->gameObject())->SetSizeDelta(Vector2(2000, 100));
    const float oneLine = label->preferredHeight();
    // At 60% of its one-line width the text no longer fits on one line but does fit on two.
    Rt(label->gameObject())->SetSizeDelta(Vector2(label->TextWidthAt(36.0f) * 0.6f, 100));
    EXPECT_NEAR(label->preferredHeight(), 2 * oneLine, 1e-3f);
    const TextLayout& layout = label->layout();
    ASSERT_EQ(layout.Lines.size(), 2u);
    EXPECT_LE(layout.Lines[0].Width, Rt(label->gameObject())->rect().width);
}

TEST_F(LabelTest, SpritesAndTagsCountInTheWidth)
{
    auto sheetTexture = std::make_shared<Texture2D>(64, 32);
    auto sheet = std::make_shared<SpriteSheet>(sheetTexture);
    // A 64 by 32 texture cut into two columns and one row gives 32 by 32 cells. A square sprite is
    // as wide as the font size, hence the 36 added below.
    sheet->AddGrid(2, 1); // two square sprites
    Label* label = MakeLabel("ab");
    label->SetSpriteSheet(sheet);
    const float plain = label->preferredWidth();
    label->SetText("<color=#FF0000>a</color>b");
    EXPECT_NEAR(label->preferredWidth(), plain, 1e-3f);
    label->SetText("ab<sprite=1>");
    EXPECT_NEAR(label->preferredWidth(), plain + 36.0f, 1e-3f);
    label->SetText("<size=72>ab</size>");
    EXPECT_NEAR(label->preferredWidth(), 2 * plain, 1e-2f);
}

TEST_F(LabelTest, RightToLeftMirrorsEachLine)
{
    Label* label = MakeLabel("ab");
    label->SetWordWrapping(false);
    // A copy, so the left-to-right positions can still be compared after the label is laid out
    // again.
    const TextLayout ltr = label->layout();
    label->SetRightToLeft(true);
    const TextLayout& rtl = label->layout();
    ASSERT_EQ(rtl.Items.size(), 2u);
    // Items stay in text order and only their positions flip: 'a' is left of 'b' at first and
    // right of it afterwards.
    EXPECT_LT(ltr.Items[0].X, ltr.Items[1].X);
    EXPECT_GT(rtl.Items[0].X, rtl.Items[1].X);
    EXPECT_NEAR(rtl.Width, ltr.Width, 1e-4f);
}

TEST_F(LabelTest, DrawsOneQuadPerVisibleGlyphAndSprite)
{
    auto sheet = std::make_shared<SpriteSheet>(std::make_shared<Texture2D>(32, 32));
    sheet->AddGrid(1, 1);
    Label* label = MakeLabel("a b<sprite=0><sprite=5>");
    label->SetSpriteSheet(sheet);
    std::vector<UiQuad> quads;
    label->PopulateMesh(quads, 1.0f);
    // Of the five elements, the space and sprite 5 give no quad. Quads follow the text order, so
    // the sprite comes last.
    ASSERT_EQ(quads.size(), 3u) << "two glyphs and the one sprite the sheet has";
    EXPECT_EQ(quads[2].MainTexture, sheet->texture());
    EXPECT_NE(quads[0].MainTexture, nullptr);
}

TEST(FontFace, MissingFileIsReportedNotFatal)
{
    // Has to exist before the load, so that the error is logged while it is capturing.
    Engine::LogCapture log;
    EXPECT_EQ(Font::Load("/nonexistent/font.ttf"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Font file not found: /nonexistent/font.ttf"));
}

} // namespace
