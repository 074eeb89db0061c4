/*
 * Exercises the static localization system: loading the table on the first lookup, answering texts
 * or placeholders, choosing a language and announcing the choice. The system keeps its table and
 * selected language between calls, so each test resets it and installs its own table through a
 * resource override. A captured log shows which problems were reported and how often. One test
 * drops the override and checks the table the game really ships.
 */
#include "core/localization/LocalizationSystem.h"

#include "engine/assets/TextResources.h"
#include "engine/core/Log.h"
#include "engine/io/Device.h"

#include <gtest/gtest.h>

using Engine::LogCapture;
using Engine::LogLevel;
using Engine::TextResources;
using Localization::LocalizationSystem;

namespace {

// The rows are uneven on purpose: one stops after English, one has an empty Arabic cell, and the
// last repeats a key but has no cell for the fourth language.
const std::string Table = "key,English,Arabic,German,Arabic_1\n"
                          "hello,Hello,مرحبا,Hallo,مرحبا\n"
                          "only_english,Only\n"
                          "greeting,\"Hi, {0}\",,\"Hallo, {0}\"\n"
                          "hello,Second,ثاني,Zweite\n";

class LocalizationSystemTest : public testing::Test {
protected:
    void SetUp() override { UseTable(Table); }
    void TearDown() override
    {
        TextResources::ClearOverrides();
        LocalizationSystem::Reset();
    }

    // The reset makes the next lookup load again, so the new table is read instead of one already
    // in memory. An empty optional acts as a missing resource, which differs from an empty text.
    static void UseTable(std::optional<std::string> text)
    {
        LocalizationSystem::Reset();
        TextResources::Override(LocalizationSystem::LocalizationFile, std::move(text));
    }

    LogCapture _log;
};

TEST_F(LocalizationSystemTest, LooksUpTextOfKeyInLanguage)
{
    EXPECT_EQ(LocalizationSystem::Get("hello", "English"), "Hello");
    EXPECT_EQ(LocalizationSystem::Get("hello", "German"), "Hallo");
    EXPECT_EQ(LocalizationSystem::Get("greeting", "English"), "Hi, {0}");
    EXPECT_EQ(LocalizationSystem::Get("hello"), "Hello"); // English until another is selected
    // Four counts the rows below the header, including the second hello, and not the distinct
    // keys.
    EXPECT_TRUE(_log.Contains(LogLevel::Info, "Localization load completed. Loaded 4 keys."));
}

TEST_F(LocalizationSystemTest, MissingTextAnswersKeyAndLanguageWithoutFallback)
{
    // The row ends after its English cell, so German has no text at all. The placeholder names key
    // and language, and the English text is not used in its place.
    EXPECT_EQ(LocalizationSystem::Get("only_english", "German"), "[only_english:German]");
    EXPECT_EQ(LocalizationSystem::Get("nope", "English"), "[nope:English]");
    EXPECT_EQ(LocalizationSystem::Get("hello", "Klingon"), "[hello:Klingon]");
    // An empty cell is a text of its own: the row had a cell for Arabic.
    EXPECT_EQ(LocalizationSystem::Get("greeting", "Arabic"), "");
}

TEST_F(LocalizationSystemTest, DuplicateKeyKeepsFirstTextAndLogsPerLanguage)
{
    EXPECT_EQ(LocalizationSystem::Get("hello", "English"), "Hello");
    EXPECT_EQ(LocalizationSystem::Get("hello", "German"), "Hallo");
    // The second hello row has three text cells, for English, Arabic and German, and each one
    // collides with a text already stored. That gives three errors; Arabic_1 has no cell in that
    // row and adds none.
    EXPECT_EQ(_log.Lines(LogLevel::Error),
              (std::vector<std::string>{"Key already exists: hello", "Key already exists: hello",
                                        "Key already exists: hello"}));
    // The key list follows the rows of the file, so a repeated key appears twice even though its
    // later texts are not used.
    EXPECT_EQ(LocalizationSystem::Keys(),
              (std::vector<std::string>{"hello", "only_english", "greeting", "hello"}));
}

TEST_F(LocalizationSystemTest, LanguageNamesComeFromHeader)
{
    EXPECT_EQ(LocalizationSystem::LanguagesNames(),
              (std::vector<std::string>{"English", "Arabic", "German", "Arabic_1"}));
    EXPECT_TRUE(LocalizationSystem::LanguageExists("German"));
    EXPECT_FALSE(LocalizationSystem::LanguageExists("german"));
    // The first header cell titles the key column and is not taken as a language.
    EXPECT_FALSE(LocalizationSystem::LanguageExists("key"));
}

struct SelectionCase {
    std::string requested;
    std::string selected;
    bool rightToLeft;
    // True when the request is unknown and the message about the default language must be logged.
    bool fallback;
};

// Joins the fixture above with parameters, so every selection case gets the same table, reset and
// log capture.
class LanguageSelection : public LocalizationSystemTest, public testing::WithParamInterface<SelectionCase> {};

TEST_P(LanguageSelection, SelectsKnownNamesAndFallsBackToEnglish)
{
    const auto& c = GetParam();
    // Starts from German so that a fallback has to switch to English; without this step, leaving
    // the selection unchanged would pass too.
    LocalizationSystem::SetSelectedLanguage("German");
    LocalizationSystem::SetSelectedLanguage(c.requested);
    EXPECT_EQ(LocalizationSystem::SelectedLanguage(), c.selected);
    EXPECT_EQ(LocalizationSystem::IsRightToLeft(), c.rightToLeft);
    // Compares the presence of the message with the flag, so a known language must not log it and
    // an unknown one must.
    EXPECT_EQ(_log.Contains(LogLevel::Info, "Couldn't find language: " + c.requested + ", setting default one: English"),
              c.fallback);
}

INSTANTIATE_TEST_SUITE_P(Table, LanguageSelection,
                         testing::Values(SelectionCase{"English", "English", false, false},
                                         SelectionCase{"German", "German", false, false},
                                         SelectionCase{"Arabic", "Arabic", true, false},
                                         SelectionCase{"Arabic_1", "Arabic_1", true, false},
                                         SelectionCase{"arabic", "English", false, true},
                                         SelectionCase{"French", "English", false, true},
                                         SelectionCase{"", "English", false, true}),
                         [](const testing::TestParamInfo<SelectionCase>& info) {
                             // A test name may not have an empty part, so the empty request gets a
                             // word of its own.
                             return "Request_" + (info.param.requested.empty() ? std::string("Empty") : info.param.requested);
                         });

TEST_F(LocalizationSystemTest, SelectedLanguageDrivesGet)
{
    LocalizationSystem::SetSelectedLanguage("German");
    EXPECT_EQ(LocalizationSystem::Get("hello"), "Hallo");
    // A selected language without a text for the key gives a placeholder naming that language, as
    // with an explicit one.
    EXPECT_EQ(LocalizationSystem::Get("only_english"), "[only_english:German]");
}

TEST_F(LocalizationSystemTest, MissingResourceLogsAndAnswersPlaceholdersUntilItAppears)
{
    UseTable(std::nullopt);
    EXPECT_EQ(LocalizationSystem::Get("hello", "English"), "[hello:English]");
    EXPECT_TRUE(_log.Contains(LogLevel::Error,
                              "Couldn't find localization file. Expected path: Resources/Localization.csv"));
    // A failed load leaves no languages behind, and asking for the names does not fail either.
    EXPECT_TRUE(LocalizationSystem::LanguagesNames().empty());

    // The next lookup tries again.
    TextResources::Override(LocalizationSystem::LocalizationFile, Table);
    // No reset comes between the two lookups, so this passes only if a failed load is not
    // remembered as done.
    EXPECT_EQ(LocalizationSystem::Get("hello", "English"), "Hello");
}

TEST_F(LocalizationSystemTest, TableWithoutLanguagesIsNotEnoughData)
{
    for (const std::string text : {"", "key\nhello\n"}) {
        UseTable(text);
        // Errors add up in the capture, so the second table would otherwise also see the line
        // logged for the first.
        _log.Clear();
        EXPECT_EQ(LocalizationSystem::Get("hello", "English"), "[hello:English]");
        // Comparing the whole list also requires that the lookup reports the problem just once.
        // Both an empty text and a header with only the key column count as too little.
        EXPECT_EQ(_log.Lines(LogLevel::Error), std::vector<std::string>{"Not enough data"}) << text;
    }
}

TEST_F(LocalizationSystemTest, RowWithMoreTextsThanLanguagesKeepsTheKnownOnes)
{
    UseTable("key,English\nk,one,two\n");
    EXPECT_EQ(LocalizationSystem::Get("k", "English"), "one");
    // The header names one language, so "one" is stored and "two" has no column to belong to; that
    // surplus cell causes the single error.
    EXPECT_EQ(_log.Count(LogLevel::Error), 1);
}

TEST_F(LocalizationSystemTest, ShippedTableHasEnglishArabicAndAnotherLanguage)
{
    // SetUp has installed the small test table. The override must go and the system must be reset
    // before the shipped resource can be loaded.
    TextResources::ClearOverrides();
    LocalizationSystem::Reset();
    const auto& names = LocalizationSystem::LanguagesNames();
    ASSERT_GE(names.size(), 3u);
    EXPECT_EQ(names.front(), "English");
    EXPECT_TRUE(LocalizationSystem::LanguageExists("Arabic"));
    EXPECT_EQ(_log.Count(LogLevel::Error), 0);
    // Every key the game shows has a text in every language.
    for (const auto& key : LocalizationSystem::Keys()) {
        // A missing text comes back as its placeholder, so any answer other than the placeholder
        // means the table has a cell, even an empty one.
        for (const auto& language : names)
            EXPECT_NE(LocalizationSystem::Get(key, language), "[" + key + ":" + language + "]");
    }
}

} // namespace

namespace {

TEST_F(LocalizationSystemTest, EverySelectionRaisesLanguageChangedOnce)
{
    int raised = 0;
    Engine::ScopedSubscription subscription = LocalizationSystem::OnLanguageChanged().Add([&] { ++raised; });
    LocalizationSystem::SetSelectedLanguage("German");
    EXPECT_EQ(raised, 1);
    LocalizationSystem::SetSelectedLanguage("German");
    // Selecting the language already in use still notifies the listeners.
    EXPECT_EQ(raised, 2);
    LocalizationSystem::SetSelectedLanguage("Nowhere");
    // An unknown name falls back to English within one selection, so it raises the event once and
    // not twice.
    EXPECT_EQ(raised, 3);
    EXPECT_EQ(LocalizationSystem::SelectedLanguage(), "English");
}

} // namespace

namespace {

TEST_F(LocalizationSystemTest, AutodetectSelectsSystemLanguageOrEnglish)
{
    Engine::Device::SetSystemLanguage("German");
    LocalizationSystem::AutodetectLanguage();
    EXPECT_EQ(LocalizationSystem::SelectedLanguage(), "German");

    Engine::Device::SetSystemLanguage("Unknown");
    LocalizationSystem::AutodetectLanguage();
    EXPECT_EQ(LocalizationSystem::SelectedLanguage(), "English");
    EXPECT_TRUE(_log.Contains("Couldn't find language: Unknown, setting default one: English"));
    // TearDown resets only the localization state, so the device's language has to be put back
    // here or later tests would see it.
    Engine::Device::ResetToDefaults();
}

} // namespace
