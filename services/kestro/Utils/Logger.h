#pragma once
// The SDK's log: every line carries the SDK prefix, and infos and errors can be switched off
// separately.
#include <string_view>

namespace kestro::Utils {

class Logger {
public:
    static void Info(std::string_view message);
    static void Error(std::string_view message);

    static bool EnableInfos;
    static bool EnableErrors;
};

} // namespace kestro::Utils
