#pragma once
// Developer tool: turns the engine profiler's capture on and off; each capture goes to its
// own file in the persistent folder, named after the local date and time.
#include "engine/core/Component.h"

#include <string>

namespace Core::DevTools {

class ProfilerSavingController : public Engine::Component {
public:
    bool IsEnabled() const;
    // The new state.
    bool Toggle();
    void Enable();
    void Disable();

    // persistent folder + "/QZV_DEBUGDATA_yyyy-MM-dd-HH-mm-ss.log"
    static std::string CaptureFileFor(const std::string& folder, int year, int month, int day, int hour, int minute,
                                      int second);
};

} // namespace Core::DevTools
