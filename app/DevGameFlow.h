#pragma once
// Developer aids for the game flow while the screens that drive it are not there:
// `--garage ID` owns and selects that garage before the first garage load (at the level of
// `--garage-level N` when given), `--accept-job`
// accepts the first world-map order through the facade once the start-up has ended, and
// `--skip-stages` finishes each detailing stage a second after it begins and takes the free
// delivery of the finished job, and `--open-screen NAME` opens a hub screen once started (for a
// look at it: the parking gets a delivery running, the order popup the map's first order), and
// `--veteran` starts as a seasoned player: every tool set unlocked and enough jobs behind them
// that new orders hold every stage their sets allow (the scripted player's way to every stage),
// and `--simple-scratches` plays the scratches with the lamp and the pad instead of the repaint.
#include <optional>
#include <string>

namespace Core::Installers {
class GameComposition;
} // namespace Core::Installers

namespace App {

struct DevGameFlowOptions {
    std::string garage;
    std::optional<int> garageLevel;
    bool acceptJob = false;
    bool skipStages = false;
    std::string openScreen;
    bool veteran = false;
    bool simpleScratches = false;

    bool Any() const { return !garage.empty() || acceptJob || skipStages || !openScreen.empty() || veteran || simpleScratches; }
};

class DevGameFlow {
public:
    // Call after the app-wide container has started and before the main scene loads.
    static void Install(Core::Installers::GameComposition& game, const DevGameFlowOptions& options);
};

} // namespace App
