/*
 * Follows two localized components from enabling to destruction and checks what they write to a
 * label. The fixture builds an object with a recording label and one of the components, inactive
 * until the key is set, and then activates it. From then on a language change rewrites the text
 * for as long as the component is enabled. The plain component passes the text on as stored, while
 * the rich one shapes right-to-left text first.
 */
#include "core/localization/LocalizedLabel.h"
#include "core/localization/LocalizedText.h"

#include "core/localization/LocalizationSystem.h"
#include "engine/assets/TextResources.h"
#include "tests/support/FrameDriver.h"

using Engine::Component;
using Engine::GameObject;
using Engine::TextResources;
using namespace Localization;

namespace {

class RecordingLabel : public Component, public ILocalizedTextTarget {
public:
    void SetText(const std::string& text) override
    {
        Text = text;
        ++Writes;
    }
    void SetRightToLeft(bool rightToLeft) override { RightToLeft = rightToLeft; }
    void SetFontAtlasPointFilter() override { PointFilter = true; }

    std::string Text;
    // Counts every write, so a test can tell an untouched label from one given the same text
    // again.
    int Writes = 0;
    bool RightToLeft = true;
    bool PointFilter = false;
};

class LocalizedComponentsTest : public Engine::Testing::FrameDriver {
protected:
    LocalizedComponentsTest()
    {
        LocalizationSystem::Reset();
        TextResources::Override(LocalizationSystem::LocalizationFile,
                                "key,English,German,Arabic_1\nyes,Yes,Ja,نعم\n");
    }
    ~LocalizedComponentsTest() override
    {
        TextResources::ClearOverrides();
        LocalizationSystem::Reset();
    }

    template <typename T>
    std::pair<T*, RecordingLabel*> MakeLocalized(const std::string& key)
    {
        // The object stays inactive until the key is set, because enabling is what writes the
        // text; activated earlier, the component would have looked up an empty key.
        GameObject* go = Create("label", nullptr, false);
        auto* label = go->AddComponent<RecordingLabel>();
        auto* localized = go->AddComponent<T>();
        // One component exposes its key as a field and the other through a setter, so the branch
        // is chosen at compile time and each type compiles only its own.
        if constexpr (std::is_same_v<T, LocalizedText>)
            localized->Key = key;
        else
            localized->SetKey(key);
        go->SetActive(true);
        return {localized, label};
    }
};

TEST_F(LocalizedComponentsTest, FillLabelWhenEnabledAndFollowLanguage)
{
    auto [text, textLabel] = MakeLocalized<LocalizedText>("yes");
    auto [rich, richLabel] = MakeLocalized<LocalizedLabel>("yes");
    EXPECT_EQ(textLabel->Text, "Yes");
    EXPECT_EQ(richLabel->Text, "Yes");
    EXPECT_EQ(text->Label(), textLabel); // found on its own object

    LocalizationSystem::SetSelectedLanguage("German");
    EXPECT_EQ(textLabel->Text, "Ja");
    EXPECT_EQ(richLabel->Text, "Ja");
}

TEST_F(LocalizedComponentsTest, RightToLeftShapesOnlyTheRichLabel)
{
    auto [text, textLabel] = MakeLocalized<LocalizedText>("yes");
    auto [rich, richLabel] = MakeLocalized<LocalizedLabel>("yes");
    LocalizationSystem::SetSelectedLanguage("Arabic_1");
    // The plain component leaves the letters in reading order and unshaped, exactly as the table
    // holds them.
    EXPECT_EQ(textLabel->Text, "نعم");
    EXPECT_EQ(richLabel->Text, "\uFEE2\uFECC\uFEE7"); // noon initial, ain medial, meem final, drawn right to left
    EXPECT_FALSE(richLabel->RightToLeft);
}

TEST_F(LocalizedComponentsTest, DisabledComponentDoesNotFollowUntilEnabledAgain)
{
    auto [rich, label] = MakeLocalized<LocalizedLabel>("yes");
    rich->SetEnabled(false);
    // Remembered after disabling, so the comparison covers only what the language change does.
    const int writes = label->Writes;
    LocalizationSystem::SetSelectedLanguage("German");
    EXPECT_EQ(label->Writes, writes);
    EXPECT_EQ(label->Text, "Yes");

    rich->SetEnabled(true);
    // Enabling looks the text up again, which catches up with the change missed while disabled.
    EXPECT_EQ(label->Text, "Ja");
}

TEST_F(LocalizedComponentsTest, DestroyedComponentIsNotCalled)
{
    auto [rich, label] = MakeLocalized<LocalizedLabel>("yes");
    // Destroys only the component. Its label stays alive and would show "Ja" if the language event
    // still reached the destroyed listener.
    Engine::DestroyImmediate(rich);
    LocalizationSystem::SetSelectedLanguage("German");
    EXPECT_EQ(label->Text, "Yes");
}

TEST_F(LocalizedComponentsTest, StartPointFiltersTheFont)
{
    auto [rich, label] = MakeLocalized<LocalizedLabel>("yes");
    EXPECT_FALSE(label->PointFilter);
    // The first frame runs Start, which sets the point filter; activation alone has only filled in
    // the text.
    Step();
    EXPECT_TRUE(label->PointFilter);
}

TEST_F(LocalizedComponentsTest, LabelSetOnAnotherObjectAndLabelThatGoesAway)
{
    GameObject* other = Create("other");
    auto* label = other->AddComponent<RecordingLabel>();
    GameObject* go = Create("localized", nullptr, false);
    auto* rich = go->AddComponent<LocalizedLabel>();
    rich->SetKey("yes");
    // Sets the label before activation, because the object has none of its own to be found.
    rich->SetLabel(label);
    go->SetActive(true);
    EXPECT_EQ(label->Text, "Yes");

    Engine::DestroyImmediate(other);
    // The component must notice that its label is gone and answer null instead of keeping a
    // dangling pointer.
    EXPECT_EQ(rich->Label(), nullptr);
    LocalizationSystem::SetSelectedLanguage("German");
    // The component is still enabled and still follows the language, so it reports the absent
    // label instead of writing to it.
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "No label to localize"));
}

} // namespace
