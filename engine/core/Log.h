#pragma once
// The engine's log: three levels, written to stderr and to any attached sinks. Sinks get the
// text as written; stderr shows its rich-text tags as colours on a terminal, without them elsewhere.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string text;
    std::string context; // name of the object involved, when there is one
};

class Log {
public:
    using Sink = std::function<void(const LogEntry&)>;

    static void Info(std::string_view text, std::string_view context = {});
    static void Warning(std::string_view text, std::string_view context = {});
    static void Error(std::string_view text, std::string_view context = {});
    static void Write(LogLevel level, std::string_view text, std::string_view context = {});

    // Sinks are called in the order they were added; the returned id removes one.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);

    // stderr echo; tests turn it off so captured lines are the only output.
    static void SetEchoToStderr(bool echo);
    static bool EchoToStderr();
};

// Records every line written while it lives (tests assert exact lines).
class LogCapture {
public:
    explicit LogCapture(bool silence = true);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const { return _entries; }
    std::vector<std::string> Lines(LogLevel level) const;
    bool Contains(std::string_view text) const;
    bool Contains(LogLevel level, std::string_view text) const;
    int Count(LogLevel level) const;
    void Clear() { _entries.clear(); }

private:
    std::vector<LogEntry> _entries;
    int _sinkId = 0;
    bool _previousEcho = true;
};

} // namespace Engine
