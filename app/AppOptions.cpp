/*
 * Turns the command line into an AppOptions and builds the help text, both from the one table in
 * Flags(). ParseArguments looks an argument up with FindFlag, fetches the following argument as
 * its value unless the flag is a switch, and hands both to Apply. Apply checks the value against
 * the flag's kind and writes it through the member pointer in the table row. Errors come back as
 * text, empty on success, and the first one stops the parse.
 */
#include "app/AppOptions.h"

#include <algorithm>
#include <charconv>

namespace App {
namespace {

// Name and value in the usage text take this many columns, then two spaces and the help.
constexpr std::size_t NameColumns = 17;

// The whole text has to be the number: from_chars stops at the first character it can't use, so
// "12x" leaves ptr before the x and is refused. Leading spaces or a plus sign are refused too, a
// minus is fine. Empty text and a number too large for an int give an error code.
bool ParseInt(const std::string& text, int& out)
{
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}

std::string WordList(const std::vector<std::string_view>& words)
{
    std::string text;
    // Three words give "none, carrier or lan", two give "rewarded or interstitial", and a single
    // word stands alone.
    for (std::size_t i = 0; i < words.size(); ++i)
        text += std::string(i == 0 ? "" : i + 1 == words.size() ? " or " : ", ") + std::string(words[i]);
    return text;
}

// Joins one lambda per flag kind into a single visitor. The using line puts their call operators
// into one overload set; without it a call would be ambiguous between the bases.
template <typename... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};

// Sets the flag's option from its value; the error when the value is not one the flag takes.
std::string Apply(const Flag& flag, const std::string& value, AppOptions& options)
{
    const std::string name(flag.Name);
    // The cases must share one return type, so those that can't fail still return an empty
    // std::string. A kind added to FlagValue without a case here does not compile.
    return std::visit(
        Overloaded{
            [&](const SwitchFlag& f) {
                options.*f.Sets = true;
                return std::string();
            },
            [&](const TextFlag& f) {
                options.*f.Sets = value;
                return std::string();
            },
            [&](const ChoiceFlag& f) {
                // The match is exact, case included. An empty value is refused here as well, since
                // no list in the table holds an empty word.
                if (std::find(f.Words.begin(), f.Words.end(), value) == f.Words.end())
                    return name + " takes " + WordList(f.Words);
                options.*f.Sets = value;
                return std::string();
            },
            [&](const NumberFlag& f) {
                int number = 0;
                // The minimum itself is allowed: --frames has minimum 0, so 0 passes and -1 is
                // refused. --seed has none and takes negative numbers.
                if (!ParseInt(value, number) || (f.Minimum && number < *f.Minimum))
                    return name + " takes a whole number" + (f.Minimum ? " >= " + std::to_string(*f.Minimum) : "");
                // The same assignment serves a plain int and an optional one. With the optional,
                // --seed 0 stays distinct from no --seed at all, which leaves it empty.
                std::visit([&](auto member) { options.*member = number; }, f.Sets);
                return std::string();
            },
        },
        flag.Value);
}

// Null when no flag has this exact name, so "--frames=10" is unknown. The pointer goes into the
// static table and stays good for the rest of the run.
const Flag* FindFlag(const std::string& arg)
{
    const auto& flags = Flags();
    // Without the test for an empty short name, an empty argument would match the first flag that
    // has none, --headless.
    const auto it = std::find_if(flags.begin(), flags.end(), [&](const Flag& f) {
        return arg == f.Name || (!f.ShortName.empty() && arg == f.ShortName);
    });
    return it == flags.end() ? nullptr : &*it;
}

} // namespace

const std::vector<Flag>& Flags()
{
    using O = AppOptions;
    // Built on the first call and shared from then on. Names, words and help are views of string
    // literals; text made at run time would have to outlive the table.
    static const std::vector<Flag> flags = {
        {"--help", "", "show this text", SwitchFlag{&O::help}, "-h"},
        {"--headless", "", "run without a window (offscreen rendering)", SwitchFlag{&O::headless}},
        {"--frames", "N", "run N frames, then exit (headless default: 120)", NumberFlag{0, &O::frames}},
        {"--data-dir", "DIR", "keep saves and settings in DIR", TextFlag{&O::dataDir}},
        {"--content-dir", "DIR", "read the game's content from DIR (default: content beside the\nexecutable)",
         TextFlag{&O::contentDir}},
        {"--seed", "N", "seed the random generator and the ids the game makes", NumberFlag{std::nullopt, &O::seed}},
        {"--screenshot", "FILE", "write the game's last frame to FILE (PNG) when the run ends", TextFlag{&O::screenshot}},
        {"--ui-gallery", "", "show every UI widget", SwitchFlag{&O::uiGallery}},
        {"--view-car", "ID", "show catalogue car ID on a floor (with --camera front|side|back|interior|lamp|mirror|window)",
         TextFlag{&O::viewCar}},
        {"--camera", "SIDE", "the car view's side: front (default), side, back or interior; or lamp,\nmirror or window: the first one as its stage frames it", TextFlag{&O::camera}},
        {"--car-state", "STATE", "how the viewed car looks: clean (default), dirty, foamed, half-washed,\ncracked, shattered, replaced, paintwork (leaves, hard dirt and scratches on washed paint) or paintwork-done",
         ChoiceFlag{{"clean", "dirty", "foamed", "half-washed", "cracked", "shattered", "replaced", "paintwork", "paintwork-done"}, &O::carState}},
        {"--internet", "KIND", "reachability the game sees: none, carrier or lan (default lan)",
         ChoiceFlag{{"none", "carrier", "lan"}, &O::internet}},
        {"--deep-link", "URL", "start as if opened through this link", TextFlag{&O::deepLink}},
        {"--memory-mb", "N", "system memory the game sees, in MB", NumberFlag{1, &O::memoryMB}},
        {"--language", "NAME", "system language the game sees, e.g. German", TextFlag{&O::language}},
        {"--consent", "SCRIPT",
         "what the local consent platform plays: outside (default, no\ndialog), eu (dialogs), eu-accept, eu-deny, error, silent",
         ChoiceFlag{{"outside", "eu", "eu-accept", "eu-deny", "error", "silent"}, &O::consent}},
        {"--consent-window", "sample", "open the consent sample screen after the boot",
         ChoiceFlag{{"sample"}, &O::consentWindow}},
        {"--game-services", "SCRIPT", "what the local game services play: signed-in (default), fail,\nrefuse",
         ChoiceFlag{{"signed-in", "fail", "refuse"}, &O::gameServices}},
        {"--game-services-window", "VIEW", "open the local game services' achievements or leaderboards\nscreen once signed in",
         ChoiceFlag{{"achievements", "leaderboards"}, &O::gameServicesWindow}},
        {"--dev-tools", "", "(dev) the developer panel: save viewer (or O), frame rate, texts\nsweep, orbit camera, profiler, cheats; F1 opens the job panel",
         SwitchFlag{&O::devTools}},
        {"--ads-config", "FILE",
         "store FILE as the ads configuration backup (the game runs\noffline on it), e.g. content/dev/KestroOfflineConfig.json",
         TextFlag{&O::adsConfig}},
        {"--show-ad", "KIND", "ask for a rewarded or interstitial ad after the boot",
         ChoiceFlag{{"rewarded", "interstitial"}, &O::showAd}},
        {"--garage", "ID", "(dev) own and select this garage at start, e.g. garage_gaming", TextFlag{&O::garage}},
        {"--garage-level", "N", "(dev) with --garage: at level N (1 up to its last level)", NumberFlag{1, &O::garageLevel}},
        {"--accept-job", "", "(dev) accept the first world-map order once started", SwitchFlag{&O::acceptJob}},
        {"--open-screen", "NAME", "(dev) open a hub screen once started: map, order, buy-garage, parking, jobs,\ndelivery-popup, options, chest-single or chest-choice", TextFlag{&O::openScreen}},
        {"--veteran", "", "(dev) start as a seasoned player: every tool set unlocked, new orders\nhold every stage", SwitchFlag{&O::veteran}},
        {"--skip-stages", "", "(dev) finish each detailing stage a second after it begins, then deliver for free", SwitchFlag{&O::skipStages}},
        {"--simple-scratches", "", "(dev) play the scratches with the lamp and the pad in place of the\nrepaint", SwitchFlag{&O::simpleScratches}},
        {"--autoplay", "N", "(dev) play N world-map jobs through touches, as a player would, then\nexit (no frame limit unless --frames); exit code 3 when it fails",
         NumberFlag{1, &O::autoplay}},
        {"--autoplay-mouse", "", "(dev) with --autoplay in a window: touch with the window's mouse\n(SDL events through the window's event path)",
         SwitchFlag{&O::autoplayMouse}},
        {"--save-json", "FILE", "(dev) write the game's save as readable JSON to FILE when the run ends", TextFlag{&O::saveJson}},
        {"--shots", "DIR", "(dev) with --autoplay: a screenshot at each stage's start, middle and\nend into DIR", TextFlag{&O::shots}},
    };
    return flags;
}

std::string UsageText()
{
    std::string text = "usage: detailer [flags]\n";
    // 21 columns: two leading spaces, the name column and two more, so continued help lines start
    // under the first.
    const std::string indent(2 + NameColumns + 2, ' ');
    for (const Flag& flag : Flags()) {
        std::string name(flag.Name);
        if (!flag.Placeholder.empty()) {
            name += ' ';
            name += flag.Placeholder;
        }
        text += "  ";
        text += name;
        // Sizes are unsigned, so a longer name must not reach the subtraction. "--frames N" has 10
        // characters and gets 7 spaces; "--game-services SCRIPT" has 22 and gets none, so its help
        // starts 5 columns further right.
        text.append(name.size() < NameColumns ? NameColumns - name.size() : 0, ' ');
        text += "  ";
        for (char c : flag.Help) {
            text += c;
            if (c == '\n')
                text += indent;
        }
        text += '\n';
    }
    return text;
}

// Expects the arguments without the program's own name, which would be read as an unknown flag. On
// an error the options still hold what earlier flags set, so look at error first. When a flag is
// repeated, the later value stays.
ParseResult ParseArguments(const std::vector<std::string>& args)
{
    ParseResult result;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const Flag* flag = FindFlag(args[i]);
        if (flag == nullptr) {
            result.error = "unknown flag: " + args[i];
            return result;
        }
        std::string value;
        if (!std::holds_alternative<SwitchFlag>(flag->Value)) {
            if (i + 1 >= args.size()) {
                result.error = std::string(flag->Name) + " needs a value (" + std::string(flag->Placeholder) + ")";
                return result;
            }
            // The next argument is the value whatever it looks like, which is how "--seed -5"
            // works. Advancing i keeps the loop from reading it as a flag.
            value = args[++i];
            // An empty value is as wrong as any other the flag does not take ("--data-dir ''"
            // would otherwise fall back to the default folder without a word).
            if (value.empty() && !std::holds_alternative<ChoiceFlag>(flag->Value)) {
                result.error = std::string(flag->Name) + " needs a value (" + std::string(flag->Placeholder) + "), not an empty one";
                return result;
            }
        }
        // A switch arrives with an empty value, which its case ignores. --help does not end the
        // loop, so a mistake after it is still reported.
        result.error = Apply(*flag, value, result.options);
        if (!result.error.empty())
            return result;
    }
    return result;
}

} // namespace App
