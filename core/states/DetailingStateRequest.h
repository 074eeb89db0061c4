#pragma once
// What a visit to the detailing state does with which job; built by the caller.
#include <functional>
#include <memory>

namespace Career {
class GameJob;
} // namespace Career

namespace Core::States {

enum class EDetailingStateStartMode {
    Detailing = 0,
    Tuning = 1,
    PrepareForSell = 2,
};

struct DetailingStateRequest {
    EDetailingStateStartMode StartMode = EDetailingStateStartMode::Detailing;
    std::shared_ptr<Career::GameJob> ActiveGameJob;
    bool ForceJobCompletion = false;
    // Tuning and PrepareForSell: called with the job instead of returning to the hub.
    std::function<void(const std::shared_ptr<Career::GameJob>&)> OnCompletedCustomCallback;
};

} // namespace Core::States
