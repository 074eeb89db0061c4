/*
 * Sends each log line to stderr, if echo is on, and then to the registered sinks. All of this
 * works on one shared state, created on first use. A capture is a sink that stores entries while
 * it lives and can silence the echo for that time; its queries then search the stored entries.
 */
#include "engine/core/Log.h"

#include "engine/core/TerminalText.h"
#include "engine/events/Event.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace Engine {
namespace {

struct LogState {
    // An Event, so a sink may add or remove sinks (its own capture's included) while a line is
    // written, and one removed is not called with it.
    Event<const LogEntry&> sinks;
    // Pairs the number handed to callers with the event's subscription, which is needed to remove
    // the sink.
    std::vector<std::pair<int, Subscription>> ids;
    int nextId = 1;
    bool echo = true;
};

LogState& State()
{
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level)
{
    switch (level) {
    case LogLevel::Info: return "";
    case LogLevel::Warning: return "Warning: ";
    case LogLevel::Error: return "Error: ";
    }
    // Reached only by a value outside the enum.
    return "";
}

} // namespace

void Log::Info(std::string_view text, std::string_view context) { Write(LogLevel::Info, text, context); }
void Log::Warning(std::string_view text, std::string_view context) { Write(LogLevel::Warning, text, context); }
void Log::Error(std::string_view text, std::string_view context) { Write(LogLevel::Error, text, context); }

void Log::Write(LogLevel level, std::string_view text, std::string_view context)
{
    // Copying into strings also ends them with a null, which the %s of the echo needs and a
    // string_view does not promise.
    LogEntry entry{level, std::string(text), std::string(context)};
    auto& state = State();
    if (state.echo) {
        // The tags are for the UI's rich text: coloured on a terminal, dropped in a file.
        const std::string shown = TerminalText::Render(entry.text, TerminalText::StyleFor(stderr));
        if (context.empty())
            std::fprintf(stderr, "%s%s\n", Prefix(level), shown.c_str());
        else
            std::fprintf(stderr, "%s%s (%s)\n", Prefix(level), shown.c_str(), entry.context.c_str());
    }
    // Sinks get the text as written, with its tags and without the level prefix, whether or not
    // echo is on.
    state.sinks.Invoke(entry);
}

int Log::AddSink(Sink sink)
{
    auto& state = State();
    // Ids count up from 1 and are not reused, so an old id can't remove a newer sink; an unknown
    // one removes nothing.
    int id = state.nextId++;
    state.ids.emplace_back(id, state.sinks.Add(std::move(sink)));
    return id;
}

void Log::RemoveSink(int id)
{
    auto& state = State();
    std::erase_if(state.ids, [&](auto& entry) {
        if (entry.first != id)
            return false;
        state.sinks.Remove(entry.second);
        return true;
    });
}

void Log::SetEchoToStderr(bool echo) { State().echo = echo; }
bool Log::EchoToStderr() { return State().echo; }

LogCapture::LogCapture(bool silence)
{
    _previousEcho = Log::EchoToStderr();
    if (silence)
        Log::SetEchoToStderr(false);
    // The sink holds this object's address, so the capture must stay in place until its destructor
    // removes the sink.
    _sinkId = Log::AddSink([this](const LogEntry& e) { _entries.push_back(e); });
}

LogCapture::~LogCapture()
{
    Log::RemoveSink(_sinkId);
    // Nested captures must end in reverse order. If an outer silencing one ended first, it would
    // turn echo on, and the inner one would then restore the "off" it had found.
    Log::SetEchoToStderr(_previousEcho);
}

std::vector<std::string> LogCapture::Lines(LogLevel level) const
{
    std::vector<std::string> lines;
    for (auto& e : _entries)
        if (e.level == level)
            lines.push_back(e.text);
    return lines;
}

// Matches the whole text of an entry, not a part: "ready" does not find "engine ready". Prefix and
// context are not compared.
bool LogCapture::Contains(std::string_view text) const
{
    return std::any_of(_entries.begin(), _entries.end(), [&](const LogEntry& e) { return e.text == text; });
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const
{
    return std::any_of(_entries.begin(), _entries.end(), [&](const LogEntry& e) { return e.level == level && e.text == text; });
}

int LogCapture::Count(LogLevel level) const
{
    return static_cast<int>(std::count_if(_entries.begin(), _entries.end(), [&](const LogEntry& e) { return e.level == level; }));
}

} // namespace Engine
