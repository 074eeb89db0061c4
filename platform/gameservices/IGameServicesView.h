#pragma once
// Where the local platform shows its own screens: a full-screen list of the achievements or of
// the leaderboards' best scores, closed by the player.
#include <string>
#include <vector>

namespace Platform::GameServices {

struct GameServicesViewRow {
    std::string Title;
    std::string Detail; // description or board id
    std::string Value;  // "40 %", "Unlocked", a score
    bool Highlighted = false;
};

class IGameServicesView {
public:
    virtual ~IGameServicesView() = default;
    virtual void Show(const std::string& heading, std::vector<GameServicesViewRow> rows) = 0;
};

} // namespace Platform::GameServices
