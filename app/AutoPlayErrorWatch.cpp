#include "app/AutoPlayErrorWatch.h"

#include "engine/core/Log.h"
#include "engine/core/TerminalText.h"

#include <algorithm>

namespace App {

const std::vector<std::string_view>& ExpectedOfflineErrors()
{
    // The service SDK's configuration host does not resolve offline; it falls back to its
    // defaults and says so, and its later calls find it uninitialised.
    static const std::vector<std::string_view> expected = {
        "kestro: error occurred while downloading:",
        "kestro: couldn't download any config.",
        "kestro: kestro plugin is not initialized!",
    };
    return expected;
}

bool IsExpectedOfflineError(std::string_view text)
{
    const auto& expected = ExpectedOfflineErrors();
    return std::any_of(expected.begin(), expected.end(), [&](std::string_view piece) { return text.find(piece) != std::string_view::npos; });
}

AutoPlayErrorWatch::AutoPlayErrorWatch()
{
    _sink = Engine::Log::AddSink([this](const Engine::LogEntry& entry) {
        if (entry.level != Engine::LogLevel::Error) return;
        // As the terminal shows it: rich-text tags dropped, the object named after the text.
        std::string line = Engine::TerminalText::Render(entry.text, Engine::TerminalText::Style::Plain);
        if (!entry.context.empty()) line += " (" + entry.context + ")";
        if (IsExpectedOfflineError(line)) return;
        ++_unexpected;
        if (!_firstUnexpected) _firstUnexpected = line;
    });
}

AutoPlayErrorWatch::~AutoPlayErrorWatch() { Engine::Log::RemoveSink(_sink); }

} // namespace App
