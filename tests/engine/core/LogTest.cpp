/*
 * Checks the log, the positional formatter and the rendering of rich text tags. A LogCapture
 * collects the lines logged while it lives, so a test creates one, logs, then asks it about level,
 * text and context. Rendered strings are compared exactly, escape codes included. The last test
 * points the process's stderr at a temporary file to read what the echo really writes.
 */
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/TerminalText.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <unistd.h>

using namespace Engine;

TEST(Log, CaptureRecordsLevelsAndExactText)
{
    LogCapture capture;
    Log::Info("[Tag] hello");
    Log::Warning("careful");
    Log::Error("broken", "Car");
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "[Tag] hello"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "broken"));
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
    EXPECT_EQ(capture.Entries().back().context, "Car");
}

// A sink may end another one, and the capture behind it, while a line is being written: the
// ended sink is not called with that line.
TEST(Log, SinkEndedByAnEarlierSinkIsNotCalledWithTheSameLine)
{
    LogCapture outer;
    std::unique_ptr<LogCapture> later;
    // Registration order matters here: outer, ender, later, kept. The ender drops a sink that is
    // still waiting for the current line, and kept shows that the sinks behind the gap are still
    // called.
    const int ender = Log::AddSink([&](const LogEntry&) { later.reset(); });
    later = std::make_unique<LogCapture>();
    auto kept = std::make_unique<LogCapture>();
    Log::Info("ends the later capture");
    // The lambda refers to locals of this test, so it must not outlive them in the log.
    Log::RemoveSink(ender);
    EXPECT_EQ(later, nullptr);
    EXPECT_TRUE(kept->Contains("ends the later capture"));
    EXPECT_TRUE(outer.Contains("ends the later capture"));
}

TEST(Format, PositionalPlaceholders)
{
    EXPECT_EQ(Format("[AppStatesManager] {0} -> {1}", "A", "B"), "[AppStatesManager] A -> B");
    // Indexes count from 0 and may repeat or come out of order.
    EXPECT_EQ(Format("{1}{0}{1}", 1, "x"), "x1x");
}

TEST(TerminalText, TagsBecomeColoursOnATerminalAndGoElsewhere)
{
    struct Case {
        const char* text;
        const char* plain;
        const char* ansi;
    };
    // Each change of style writes a reset and then the full style now in force. Red inside bold is
    // 0;1;38;2;255;0;0, and closing it returns to 0;1, so bold survives. #FF8000 becomes
    // 255;128;0. Unknown tags stay as text, while size and sprite tags vanish in both styles.
    const Case cases[] = {
        {"<color=green>Saving</color>: a", "Saving: a", "\x1b[0;38;2;0;255;0mSaving\x1b[0m: a"},
        {"<color=#FF8000>x</color>", "x", "\x1b[0;38;2;255;128;0mx\x1b[0m"},
        {"<b>bold <color=red>red</color> bold</b>", "bold red bold", "\x1b[0;1mbold \x1b[0;1;38;2;255;0;0mred\x1b[0;1m bold\x1b[0m"},
        {"<color=yellow>open", "open", "\x1b[0;38;2;255;235;4mopen\x1b[0m"},
        {"<size=40>big</size><sprite=2>", "big", "big"},
        {"a < b, <i>, <color=nope>, x > y", "a < b, <i>, <color=nope>, x > y", "a < b, <i>, <color=nope>, x > y"},
        {"stray </color>end", "stray end", "stray \x1b[0mend"},
        {"Zähler <color=white>ü</color>", "Zähler ü", "Zähler \x1b[0;38;2;255;255;255mü\x1b[0m"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TerminalText::Render(c.text, TerminalText::Style::Plain), c.plain) << c.text;
        EXPECT_EQ(TerminalText::Render(c.text, TerminalText::Style::Ansi), c.ansi) << c.text;
    }
}

TEST(Log, StderrOutsideATerminalShowsTextWithoutTagsWhileSinksGetItAsWritten)
{
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    // Pushes out bytes buffered earlier, which would otherwise land in the temporary file.
    std::fflush(stderr);
    // Keeps the real stderr reachable so it can be put back afterwards.
    const int saved = dup(fileno(stderr));
    ASSERT_GE(saved, 0);
    dup2(fileno(file), fileno(stderr));
    std::string captured;
    const bool echo = Log::EchoToStderr();
    Log::SetEchoToStderr(true);
    {
        LogCapture capture(false); // leaves the echo on
        Log::Info("<color=green>Saving</color>: clutch.vq");
        Log::Error("<b>broken</b>", "Car");
        // Copied out because the capture ends with this block.
        captured = capture.Entries().front().text;
    }
    Log::SetEchoToStderr(echo);
    // Must come before stderr is put back, or lines still buffered would miss the file.
    std::fflush(stderr);
    dup2(saved, fileno(stderr));
    close(saved);
    EXPECT_EQ(captured, "<color=green>Saving</color>: clutch.vq");

    // The duplicated descriptor shares its position with the file, which now stands at the end of
    // the written text.
    std::rewind(file);
    std::string written;
    // An int, so that EOF stays distinct from every byte value.
    for (int c; (c = std::fgetc(file)) != EOF;)
        written.push_back(static_cast<char>(c));
    std::fclose(file);
    EXPECT_EQ(written, "Saving: clutch.vq\nError: broken (Car)\n");
}
