/*
 * Checks how a key becomes the text on a label: the lookup in the selected language, the filling
 * of numbered placeholders and, for Arabic, the shaping and reordering into drawing order. A
 * recording label takes the place of a real one and keeps the last values it was given. Every test
 * starts from a reset localization system with a small table overriding the resource file.
 */
#include "core/localization/LabelLocalizationUtils.h"

#include "engine/assets/TextResources.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

using Engine::TextResources;
using Localization::ILocalizedTextTarget;
using Localization::LabelLocalizationUtils;
using Localization::LocalizationSystem;

namespace {

class RecordingLabel : public ILocalizedTextTarget {
public:
    void SetText(const std::string& text) override { Text = text; }
    void SetRightToLeft(bool rightToLeft) override { RightToLeft = rightToLeft; }
    void SetFontAtlasPointFilter() override { PointFilter = true; }

    std::string Text;
    // Starts true so that a later false proves SetRightToLeft(false) was called.
    bool RightToLeft = true;
    bool PointFilter = false;
};

class LabelLocalizationUtilsTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The localization state is static and outlives a test, so the selected language and
        // loaded table of an earlier test must go first.
        LocalizationSystem::Reset();
        TextResources::Override(LocalizationSystem::LocalizationFile,
                                "key,English,Arabic\n"
                                "peace,Peace,سلام\n"
                                "count,\"{0} of {1}\",\"{0} من {1}\"\n"
                                "broken,\"{0\",\"{0\"\n");
    }
    void TearDown() override
    {
        TextResources::ClearOverrides();
        LocalizationSystem::Reset();
    }

    Engine::LogCapture _log;
    RecordingLabel _label;
};

TEST_F(LabelLocalizationUtilsTest, LeftToRightTextGoesInAsItIs)
{
    LabelLocalizationUtils::SetLocalizedTextUsingKey(_label, "peace");
    EXPECT_EQ(_label.Text, "Peace");
    EXPECT_FALSE(_label.RightToLeft);
}

TEST_F(LabelLocalizationUtilsTest, ArabicTextComesOutShapedAndReordered)
{
    LocalizationSystem::SetSelectedLanguage("Arabic");
    LabelLocalizationUtils::SetLocalizedTextUsingKey(_label, "peace");
    // seen, lam, alef, meem: initial seen, medial lam joined to final alef as the lam-alef
    // ligature, then a lone meem; drawn right to left.
    EXPECT_EQ(_label.Text, "\uFEE1\uFEFC\uFEB3");
    EXPECT_FALSE(_label.RightToLeft); // the shaped text is already in visual order
}

TEST_F(LabelLocalizationUtilsTest, FormatsTheKeysPattern)
{
    LabelLocalizationUtils::FormatLocalizedText(_label, "count", 2, 3);
    EXPECT_EQ(_label.Text, "2 of 3");

    LocalizationSystem::SetSelectedLanguage("Arabic");
    LabelLocalizationUtils::FormatLocalizedText(_label, "count", 2, 3);
    // In reading order the filled pattern is 2, the Arabic word, 3. In drawing order that is 3,
    // final noon, initial meem, 2.
    EXPECT_EQ(_label.Text, "3 \uFEE6\uFEE3 2");
}

TEST_F(LabelLocalizationUtilsTest, BrokenPatternIsLoggedAndShownUnformatted)
{
    LabelLocalizationUtils::FormatLocalizedText(_label, "broken", 1);
    // The brace is never closed, so formatting fails and the pattern itself is shown.
    EXPECT_EQ(_label.Text, "{0");
    EXPECT_EQ(_log.Count(Engine::LogLevel::Error), 1);
}

} // namespace
