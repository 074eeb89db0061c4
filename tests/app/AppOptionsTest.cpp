// The flag table read both ways: what each argument list parses to or why it is refused, and
// the usage text listing every flag the parser knows.
#include "app/AppOptions.h"

#include <gtest/gtest.h>

#include <functional>

namespace App {
namespace {

// Parses each row on its own and compares the error text exactly, so rewording a message in the
// parser means changing its row here.
TEST(AppOptions, ArgumentListsParseToTheirOptionsOrARefusal)
{
    struct Case {
        std::vector<std::string> Args;
        std::string Error; // empty: understood
        // Lets refusal rows give only arguments and an error. The default also keeps Check
        // callable, since calling an empty std::function throws.
        std::function<bool(const AppOptions&)> Check = [](const AppOptions&) { return true; };
    };
    // The first row pins the defaults: frames is -1, the camera is "front" and no seed is set.
    // Later rows sit on both sides of a limit: --frames takes 0 but refuses -1, --memory-mb takes
    // 1 but refuses 0, and --seed takes -7 because it has no lower limit of zero. Both 12x, with
    // its trailing letter, and 99999999999, too large for a 32-bit int, get the same message as a
    // negative count. In the last row the bad value x is reported and the unknown --fly after it
    // is not.
    const Case cases[] = {
        {{}, "", [](const AppOptions& o) { return !o.headless && o.frames == -1 && o.camera == "front" && !o.seed; }},
        {{"--headless", "--frames", "0"}, "", [](const AppOptions& o) { return o.headless && o.frames == 0; }},
        {{"-h"}, "", [](const AppOptions& o) { return o.help; }},
        {{"--help", "--ui-gallery", "--accept-job", "--skip-stages"}, "",
         [](const AppOptions& o) { return o.help && o.uiGallery && o.acceptJob && o.skipStages; }},
        {{"--seed", "-7"}, "", [](const AppOptions& o) { return o.seed == -7; }},
        {{"--memory-mb", "1"}, "", [](const AppOptions& o) { return o.memoryMB == 1; }},
        {{"--data-dir", "/tmp/d", "--content-dir", "c", "--screenshot", "s.png"}, "",
         [](const AppOptions& o) { return o.dataDir == "/tmp/d" && o.contentDir == "c" && o.screenshot == "s.png"; }},
        {{"--view-car", "car_a", "--camera", "side"}, "",
         [](const AppOptions& o) { return o.viewCar == "car_a" && o.camera == "side"; }},
        {{"--internet", "carrier", "--consent", "eu-deny", "--consent-window", "sample", "--show-ad", "rewarded"}, "",
         [](const AppOptions& o) {
             return o.internet == "carrier" && o.consent == "eu-deny" && o.consentWindow == "sample" && o.showAd == "rewarded";
         }},
        {{"--deep-link", "app://x", "--language", "German", "--ads-config", "a.json", "--garage", "garage_gaming"}, "",
         [](const AppOptions& o) {
             return o.deepLink == "app://x" && o.language == "German" && o.adsConfig == "a.json" && o.garage == "garage_gaming";
         }},
        {{"--game-services", "refuse", "--game-services-window", "leaderboards", "--dev-tools"}, "",
         [](const AppOptions& o) {
             return o.gameServices == "refuse" && o.gameServicesWindow == "leaderboards" && o.devTools;
         }},
        // A later flag wins.
        {{"--frames", "3", "--frames", "5"}, "", [](const AppOptions& o) { return o.frames == 5; }},
        // Refusals.
        {{"--fly"}, "unknown flag: --fly"},
        {{"headless"}, "unknown flag: headless"},
        {{"--frames"}, "--frames needs a value (N)"},
        {{"--frames", "-1"}, "--frames takes a whole number >= 0"},
        {{"--frames", "12x"}, "--frames takes a whole number >= 0"},
        {{"--frames", "99999999999"}, "--frames takes a whole number >= 0"},
        {{"--seed", "seven"}, "--seed takes a whole number"},
        {{"--memory-mb", "0"}, "--memory-mb takes a whole number >= 1"},
        {{"--internet", "wifi"}, "--internet takes none, carrier or lan"},
        {{"--consent-window", "other"}, "--consent-window takes sample"},
        {{"--show-ad", "banner"}, "--show-ad takes rewarded or interstitial"},
        {{"--game-services", "maybe"}, "--game-services takes signed-in, fail or refuse"},
        // An empty value is refused like any other bad one, whatever the flag.
        {{"--data-dir", ""}, "--data-dir needs a value (DIR), not an empty one"},
        {{"--content-dir", ""}, "--content-dir needs a value (DIR), not an empty one"},
        {{"--screenshot", ""}, "--screenshot needs a value (FILE), not an empty one"},
        {{"--ads-config", ""}, "--ads-config needs a value (FILE), not an empty one"},
        {{"--view-car", ""}, "--view-car needs a value (ID), not an empty one"},
        {{"--frames", ""}, "--frames needs a value (N), not an empty one"},
        {{"--consent", ""}, "--consent takes outside, eu, eu-accept, eu-deny, error or silent"},
        // The first refusal ends the parse.
        {{"--frames", "x", "--fly"}, "--frames takes a whole number >= 0"},
    };
    for (const Case& c : cases) {
        std::string line;
        // Brackets show where each argument begins and ends in a failure trace: {"--frames", "0"}
        // is shown as [--frames] [0].
        for (const std::string& a : c.Args) line += "[" + a + "] ";
        SCOPED_TRACE(line);
        const ParseResult parsed = ParseArguments(c.Args);
        EXPECT_EQ(parsed.error, c.Error);
        // Options are looked at only for rows that should be understood; after a refusal the test
        // demands nothing of them.
        if (c.Error.empty()) {
            EXPECT_TRUE(c.Check(parsed.options));
        }
    }
}

// Walks the parser's own table instead of a list kept here, so a flag added to the table is
// covered without a change to this loop.
TEST(AppOptions, UsageTextListsEveryFlagOfTheTableWithItsValue)
{
    const std::string usage = UsageText();
    // With an empty table the loop below would pass without checking anything.
    ASSERT_FALSE(Flags().empty());
    for (const Flag& flag : Flags()) {
        // Builds the flag as the usage text shows it: the name alone for a flag without a
        // placeholder, else name, space and placeholder, such as --frames N.
        std::string shown(flag.Name);
        if (!flag.Placeholder.empty())
            shown += " " + std::string(flag.Placeholder);
        // The two spaces on either side are part of the match. They keep a short name from being
        // found inside a longer one, as --consent would be in --consent-window, and they fix the
        // column layout of the text.
        EXPECT_NE(usage.find("  " + shown + "  "), std::string::npos) << shown;
        EXPECT_FALSE(flag.Help.empty()) << flag.Name;
        // Every flag the text shows is one the parser takes.
        std::vector<std::string> args{std::string(flag.Name)};
        // Picks a value the flag's kind should accept: a switch gets none, a choice its first
        // word, a number 5 and the rest "text". A choice flag therefore needs at least one word,
        // and a number flag whose range leaves out 5 would fail here.
        if (!std::holds_alternative<SwitchFlag>(flag.Value))
            args.push_back(std::holds_alternative<ChoiceFlag>(flag.Value)
                               ? std::string(std::get<ChoiceFlag>(flag.Value).Words.front())
                               : std::holds_alternative<NumberFlag>(flag.Value) ? "5" : "text");
        // Each flag is parsed alone, so one that needed a second flag beside it would fail.
        EXPECT_EQ(ParseArguments(args).error, "") << flag.Name;
    }
    // Continued help lines line up under the first.
    EXPECT_NE(usage.find("\n                     offline on it)"), std::string::npos);
}

} // namespace
} // namespace App
