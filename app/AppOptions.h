#pragma once
// Command-line flags of the detailer executable. One table (Flags) holds, for every flag, its
// name, its help line and the value it takes with the option it sets; the parser and the
// usage text both read it.
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace App {

struct AppOptions {
    bool headless = false;
    bool help = false;
    int frames = -1;              // -1: run until quit (windowed) or the default headless run
    std::string dataDir;          // overrides the persistent-data folder
    std::string contentDir;       // the game's content folder (default: "content" beside the executable)
    std::optional<int> seed;      // seeds the global random generator
    std::string screenshot;       // the last frame is written here as PNG when the run ends
    bool uiGallery = false;
    std::string viewCar;          // a catalogue car id: show that car instead of the game
    std::string camera = "front"; // the car view's side: front, side, back, interior, lamp, mirror or window
    std::string carState = "clean"; // how the viewed car looks: clean, dirty, foamed, half-washed, cracked, shattered or replaced
    // Device facts for tests and manual runs (unset: the desktop defaults).
    std::string internet;         // "none", "carrier" or "lan"
    std::string deepLink;         // the link the app was opened with
    std::optional<int> memoryMB;  // system memory reported to the game
    std::string language;         // system language name, e.g. "German"
    std::string consent;          // what the local consent platform plays (see UsageText)
    std::string consentWindow;    // "sample": the consent sample screen instead of the game
    std::string gameServices;     // what the local game services play (see UsageText)
    std::string gameServicesWindow; // "achievements" or "leaderboards": opened once signed in
    bool devTools = false;        // the developer panel in the main scene
    std::string adsConfig;        // a configuration file stored as the ads configuration backup
    std::string showAd;           // "rewarded" or "interstitial": one ad asked for after the boot
    // Development aids for the game flow (see DevGameFlow.h).
    std::string garage;           // own and select this garage at start
    std::optional<int> garageLevel; // with garage: at this level
    bool acceptJob = false;       // accept the first world-map order once started
    std::string openScreen;       // open a hub screen once started (map, order, buy-garage, parking, jobs)
    bool skipStages = false;      // finish each detailing stage a second after it begins
    bool simpleScratches = false; // play the simpler scratch stage in place of the repaint
    // The scripted player (see AutoPlayer.h).
    std::optional<int> autoplay;  // play this many world-map jobs through touches, then exit
    bool veteran = false;         // dev: every tool set unlocked, orders with every stage
    bool autoplayMouse = false;   // in a window: the scripted player's touches are the window's mouse
    std::string shots;            // the scripted player's screenshots go to this folder
    std::string saveJson;         // the game's save as readable JSON, written when the run ends
};

// What a flag takes, and the option it sets. No flag takes an empty value.
struct SwitchFlag {
    bool AppOptions::*Sets; // to true
};
struct TextFlag {
    std::string AppOptions::*Sets;
};
struct ChoiceFlag {
    std::vector<std::string_view> Words;
    std::string AppOptions::*Sets;
};
struct NumberFlag {
    std::optional<int> Minimum; // a whole number, at least this when set
    std::variant<int AppOptions::*, std::optional<int> AppOptions::*> Sets;
};
using FlagValue = std::variant<SwitchFlag, TextFlag, ChoiceFlag, NumberFlag>;

struct Flag {
    std::string_view Name;
    std::string_view Placeholder; // the value's name in the usage text ("N", "DIR"); empty for a switch
    std::string_view Help;        // "\n" goes on in an indented line
    FlagValue Value;
    std::string_view ShortName = {}; // "-h", or none
};

// In the order the usage text lists them.
const std::vector<Flag>& Flags();

struct ParseResult {
    AppOptions options;
    std::string error; // empty when the flags were understood
};

ParseResult ParseArguments(const std::vector<std::string>& args);
std::string UsageText();

} // namespace App
