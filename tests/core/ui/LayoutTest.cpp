// Layout helpers: per-device transforms, labels sized to their text, text measuring.
#include "core/ui/layout/LabelAutoWidth.h"
#include "core/ui/layout/LabelAutoWidthUtil.h"
#include "core/ui/layout/PlatformTransform.h"
#include "core/ui/layout/TextAutoRectTransformWidth.h"
#include "core/utils/TextUtils.h"
#include "engine/ui/Font.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/FrameDriver.h"

namespace {

using Devices = UI::PlatformTransform::MobileDevices;

// Builds the small objects the layout helpers work on. Each of them has a RectTransform, since
// sizes and anchored positions are read through it.
class LayoutTest : public Engine::Testing::FrameDriver {
protected:
    Engine::GameObject* RectObject(const std::string& name, bool active = true)
    {
        auto* go = Create(name, nullptr, active);
        go->AddComponent<Engine::RectTransform>();
        return go;
    }

    // The cast is unchecked, so the object must have a RectTransform as its transform; RectObject
    // sees to that.
    static Engine::RectTransform* Rect(Engine::GameObject* go) { return static_cast<Engine::RectTransform*>(go->transform()); }

    UI::PlatformTransform* MakePlatformTransform(std::vector<UI::PlatformTransform::Values> values)
    {
        // Created inactive because enabling applies the entries, and they are not set yet. Tests
        // then call Apply with a device of their choice, so the result does not depend on the
        // machine.
        auto* go = RectObject("Element", false);
        auto* platform = go->AddComponent<UI::PlatformTransform>();
        platform->SetPlatforms(std::move(values));
        return platform;
    }

    static UI::PlatformTransform::Values Entry(Devices device, float x)
    {
        UI::PlatformTransform::Values v;
        v.Device = device;
        v.AnchoredPosition = Engine::Vector2(x, 0.0f);
        // Scale follows from the position, so one number marks the whole entry: x = 50 gives
        // position 50 and scale 0.5.
        v.LocalScale = Engine::Vector3(x / 100.0f, x / 100.0f, 1.0f);
        return v;
    }
};

TEST_F(LayoutTest, PlatformTransformAppliesTheEntryOfTheDetectedDevice)
{
    UI::PlatformTransform* platform = MakePlatformTransform({Entry(Devices::IPhone, 10.0f), Entry(Devices::IPad, 50.0f)});
    platform->Apply(Devices::IPad);
    auto* rect = Rect(platform->gameObject());
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 50.0f);
    EXPECT_FLOAT_EQ(rect->localScale().x, 0.5f);
    // A match is silent; a line in the log is expected only when the first entry has to stand in.
    EXPECT_EQ(log().Count(Engine::LogLevel::Info), 0);
}

TEST_F(LayoutTest, PlatformTransformWithoutAMatchTakesTheFirstEntryAndLogsTheClass)
{
    UI::PlatformTransform* platform = MakePlatformTransform({Entry(Devices::IPhone, 10.0f), Entry(Devices::IPad, 50.0f)});
    // IPhoneX has no entry, so the first in the list wins, which makes the order of the entries
    // matter.
    platform->Apply(Devices::IPhoneX);
    EXPECT_FLOAT_EQ(Rect(platform->gameObject())->anchoredPosition().x, 10.0f);
    EXPECT_TRUE(log().Contains("Couldn't find a proper device settings(IPhoneX), getting first from the list"));
}

TEST_F(LayoutTest, PlatformTransformHonoursItsSwitchesAndTarget)
{
    auto* other = RectObject("Other");
    UI::PlatformTransform::Values entry = Entry(Devices::IPhone, 30.0f);
    // Entry set a scale of 0.3. With the switch off it must not be applied, so the target keeps
    // its scale of 1 while the position still changes.
    entry.EnableLocalScale = false;
    // The entry names its own target, so Other moves to 30 and the object that carries the
    // component stays at 0.
    entry.Transform = Rect(other);
    UI::PlatformTransform* platform = MakePlatformTransform({entry});
    platform->Apply(Devices::IPhone);
    EXPECT_FLOAT_EQ(Rect(other)->anchoredPosition().x, 30.0f);
    EXPECT_FLOAT_EQ(Rect(other)->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(Rect(platform->gameObject())->anchoredPosition().x, 0.0f);
}

TEST_F(LayoutTest, PlatformTransformWithNoEntriesLogsAnErrorInsteadOfCrashing)
{
    UI::PlatformTransform* platform = MakePlatformTransform({});
    platform->gameObject()->SetActive(true); // enabling applies
    // The message ends with the object's name, so the faulty element can be found from the log.
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "PlatformTransform has no device settings: Element"));
    EXPECT_FLOAT_EQ(Rect(platform->gameObject())->anchoredPosition().x, 0.0f);
}

TEST_F(LayoutTest, TextWidthSumsTheAdvancesAtTheGivenSize)
{
    auto font = Engine::Font::LoadDefault();
    ASSERT_NE(font, nullptr);
    const int one = Utils::TextUtils::GetTextWidth(font.get(), "8", 40);
    EXPECT_GT(one, 0);
    // Widths add up exactly, with no rounding or spacing between equal digits, so three of them
    // are three times one.
    EXPECT_EQ(Utils::TextUtils::GetTextWidth(font.get(), "888", 40), 3 * one);
    EXPECT_GT(Utils::TextUtils::GetTextWidth(font.get(), "888", 80), Utils::TextUtils::GetTextWidth(font.get(), "888", 40));
    EXPECT_EQ(Utils::TextUtils::GetTextWidth(font.get(), "", 40), 0);
    // A null font gives width 0, the same as empty text, so a caller cannot tell the two apart by
    // the result.
    EXPECT_EQ(Utils::TextUtils::GetTextWidth(nullptr, "888", 40), 0);
}

TEST_F(LayoutTest, FontSizeToFitTriesSizesBelowTheMaximum)
{
    auto* go = RectObject("Label");
    auto* label = go->AddComponent<Engine::Label>();
    label->SetFont(Engine::Font::LoadDefault());
    // Both start at -1 so that the zeros expected after a failure prove that the function wrote
    // them.
    int size = -1;
    int width = -1;
    struct Case {
        int maxFontSize;
        int maxWidth;
        bool fits;
    };
    // With ample width a maximum of 60 gives 59. A maximum of 1 still leaves size 0 to try and
    // counts as a fit, while 0 leaves nothing. A width of -1 is narrower than any text, so every
    // size fails.
    for (const Case& c : {Case{60, 10000, true}, Case{60, 100, true}, Case{1, 10000, true}, Case{0, 10000, false},
                          Case{60, -1, false}}) {
        const bool fits = Utils::TextUtils::CalculateFontSizeToFitInMaxWidth(*label, "Garage", c.maxFontSize, c.maxWidth, size, width);
        EXPECT_EQ(fits, c.fits) << c.maxFontSize << " " << c.maxWidth;
        if (!fits) {
            EXPECT_EQ(size, 0);
            EXPECT_EQ(width, 0);
            continue;
        }
        EXPECT_LT(size, c.maxFontSize); // the maximum itself is never tried
        EXPECT_LE(width, c.maxWidth);
        // Only with ample width is the result known in advance; at 100 it depends on the font, so
        // just the limits are checked.
        if (c.maxWidth == 10000) {
            EXPECT_EQ(size, c.maxFontSize - 1);
        }
    }
}

TEST_F(LayoutTest, TextAutoWidthFollowsTheTextLengthOnly)
{
    auto* go = RectObject("Label", false);
    auto* label = go->AddComponent<Engine::Label>();
    label->SetFont(Engine::Font::LoadDefault());
    label->SetText("<color=#ff0000>100</color>");
    go->AddComponent<UI::TextAutoRectTransformWidth>();
    go->SetActive(true);
    // Measured once on enabling, and kept to compare with the longer text below.
    const float threeDigits = Rect(go)->sizeDelta().x;
    EXPECT_EQ(static_cast<int>(threeDigits), Utils::TextUtils::GetTextWidth(label->font().get(), "100", 48)); // tags left out
    label->SetText("<color=#ff0000>111</color>"); // same length: kept
    // A width of 1 serves as a marker: if it is still there after a frame, the component did not
    // resize. Height 20 is set to show later that only the width is changed.
    Rect(go)->SetSizeDelta(Engine::Vector2(1.0f, 20.0f));
    Step();
    EXPECT_FLOAT_EQ(Rect(go)->sizeDelta().x, 1.0f);
    // Six visible characters instead of three, so this time the component has to measure again.
    label->SetText("<color=#ff0000>100000</color>");
    Step();
    EXPECT_GT(Rect(go)->sizeDelta().x, threeDigits);
    EXPECT_FLOAT_EQ(Rect(go)->sizeDelta().y, 20.0f);
    // Length counts characters, not bytes: two accented letters take four bytes, like "1000".
    label->SetText("1000");
    Step();
    label->SetText("\u00e9\u00e9");
    // The marker again. Counted in bytes, both texts would have length 4 and the width would stay
    // at 1; counted in characters the length drops from 4 to 2 and it is replaced.
    Rect(go)->SetSizeDelta(Engine::Vector2(1.0f, 20.0f));
    Step();
    EXPECT_NE(Rect(go)->sizeDelta().x, 1.0f);
}

TEST_F(LayoutTest, LabelAutoWidthUtilResizesOnlyLabelsThatCarryIt)
{
    auto* sized = RectObject("Sized");
    auto* label = sized->AddComponent<Engine::Label>();
    // The component is given its label explicitly, and the text is set afterwards, so the width
    // comes from the AutoSizeWidth call below.
    sized->AddComponent<UI::LabelAutoWidth>()->SetText(label);
    label->SetText("+12345");
    UI::LabelAutoWidthUtil::AutoSizeWidth(*label);
    EXPECT_NEAR(Rect(sized)->sizeDelta().x, label->preferredWidth(), 0.01f);

    // The same text and the same call, but no LabelAutoWidth on the object, so the width must stay
    // as it was.
    auto* plain = RectObject("Plain");
    auto* other = plain->AddComponent<Engine::Label>();
    other->SetText("+12345");
    const float before = Rect(plain)->sizeDelta().x;
    UI::LabelAutoWidthUtil::AutoSizeWidth(*other);
    EXPECT_FLOAT_EQ(Rect(plain)->sizeDelta().x, before);
}

} // namespace
