#pragma once
// Watches the log for errors while the scripted player runs. An offline run logs a few errors
// by design (the service hosts it cannot reach): those are listed in one place,
// ExpectedOfflineErrors(); any other error line counts against the run.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace App {

// Text pieces of the error lines an offline run expects.
const std::vector<std::string_view>& ExpectedOfflineErrors();
bool IsExpectedOfflineError(std::string_view text);

class AutoPlayErrorWatch {
public:
    AutoPlayErrorWatch();
    ~AutoPlayErrorWatch();
    AutoPlayErrorWatch(const AutoPlayErrorWatch&) = delete;
    AutoPlayErrorWatch& operator=(const AutoPlayErrorWatch&) = delete;

    // The first unexpected error line, if one was logged.
    const std::optional<std::string>& FirstUnexpected() const { return _firstUnexpected; }
    int UnexpectedCount() const { return _unexpected; }

private:
    int _sink = -1;
    int _unexpected = 0;
    std::optional<std::string> _firstUnexpected;
};

} // namespace App
