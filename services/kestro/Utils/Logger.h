#pragma once
// The SDK's log: every line carries the SDK prefix, and infos and errors can be switched off
// separately. The switches belong to the SDK's run (KestroRuntime); both are on at start.
#include <string_view>

namespace kestro::Utils {

class Logger {
public:
    struct Switches {
        bool Infos = true;
        bool Errors = true;
    };

    static void Info(std::string_view message);
    static void Error(std::string_view message);

    static bool EnableInfos();
    static void SetEnableInfos(bool value);
    static bool EnableErrors();
    static void SetEnableErrors(bool value);
};

} // namespace kestro::Utils
