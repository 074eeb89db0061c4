/*
 * Checks localized components against the real UI label on a canvas, including rich-text tags, a
 * label on another object and the filter mode of the font's atlas. The fixture installs a table
 * whose texts are wrapped in bold tags and removes it at the end. A last test, which needs no
 * scene, checks that flag sprites are found by name.
 */
#include "core/localization/FlagsSpritesSet.h"
#include "core/localization/LocalizedLabel.h"
#include "core/localization/LocalizedText.h"

#include "core/localization/LocalizationSystem.h"
#include "engine/assets/TextResources.h"
#include "engine/ui/Font.h"
#include "engine/ui/Label.h"
#include "tests/engine/ui/UiFixture.h"

using Engine::GameObject;
using Engine::Label;
using Engine::TextResources;
using namespace Localization;

namespace {

class UiLabelLocalizationTest : public Engine::Testing::UiFixture {
protected:
    UiLabelLocalizationTest()
    {
        LocalizationSystem::Reset();
        TextResources::Override(LocalizationSystem::LocalizationFile, "key,English,Arabic\nyes,<b>Yes</b>,<b>نعم</b>\n");
    }
    ~UiLabelLocalizationTest() override
    {
        TextResources::ClearOverrides();
        LocalizationSystem::Reset();
    }
};

TEST_F(UiLabelLocalizationTest, LocalizedComponentsFillTheUiLabelOnTheirObject)
{
    GameObject* rich = Ui("rich", canvasObject);
    // Switched off while components are added, so the key and the label exist before the component
    // is enabled and writes.
    rich->SetActive(false);
    auto* richLabel = rich->AddComponent<Label>();
    richLabel->SetRightToLeft(true);
    rich->AddComponent<LocalizedLabel>()->SetKey("yes");
    rich->SetActive(true);

    GameObject* plain = Ui("plain", canvasObject);
    plain->SetActive(false);
    auto* plainLabel = plain->AddComponent<Label>();
    plain->AddComponent<LocalizedText>()->Key = "yes";
    plain->SetActive(true);

    EXPECT_EQ(richLabel->text(), "<b>Yes</b>");
    EXPECT_EQ(plainLabel->text(), "<b>Yes</b>");
    EXPECT_FALSE(richLabel->isRightToLeft());

    LocalizationSystem::SetSelectedLanguage("Arabic");
    // Only the letters between the tags are shaped and reversed; the tags keep their place and
    // spelling, or the label could not read them as markup.
    EXPECT_EQ(richLabel->text(), "<b>\uFEE2\uFECC\uFEE7</b>");
    EXPECT_EQ(plainLabel->text(), "<b>نعم</b>");
}

TEST_F(UiLabelLocalizationTest, LabelOnAnotherObjectAndPointFilteredFont)
{
    GameObject* labelObject = Ui("label", canvasObject);
    auto* label = labelObject->AddComponent<Label>();
    auto font = Engine::Font::LoadDefault();
    ASSERT_NE(font, nullptr);
    // The font is set explicitly so that the test holds the same font object whose atlas it
    // inspects later.
    label->SetFont(font);

    GameObject* owner = Create("owner", nullptr, false);
    auto* localized = owner->AddComponent<LocalizedLabel>();
    localized->SetKey("yes");
    localized->SetLabel(label);
    owner->SetActive(true);
    EXPECT_EQ(label->text(), "<b>Yes</b>");

    // The filter is applied in Start, which needs a frame to run.
    Step();
    const auto& face = font->face(false);
    // Fetches a glyph from the atlas to reach the page it is stored on, since the filter mode
    // belongs to the page and not to the font.
    const auto& glyph = font->atlas().Get(face, face.GlyphIndex(U'Y'), 24);
    ASSERT_NE(glyph.Page, nullptr);
    EXPECT_EQ(glyph.Page->filterMode(), Engine::FilterMode::Point);
}

TEST(FlagsSpritesSet, FirstSpriteOfTheName)
{
    auto english = std::make_shared<Engine::Sprite>();
    english->Name = "English";
    auto second = std::make_shared<Engine::Sprite>();
    second->Name = "English";
    auto arabic = std::make_shared<Engine::Sprite>();
    arabic->Name = "Arabic";
    FlagsSpritesSet flags;
    // The list opens with a null entry, which the search must step over, and has two sprites named
    // English, of which the earlier one wins.
    flags.SetFlags({nullptr, english, arabic, second});
    EXPECT_EQ(flags.Get("English"), english);
    EXPECT_EQ(flags.Get("Arabic"), arabic);
    // Names are compared with case, and a name that is not found gives null.
    EXPECT_EQ(flags.Get("english"), nullptr);
    EXPECT_EQ(flags.Get("German"), nullptr);
}

} // namespace
