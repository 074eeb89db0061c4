/*
 * Checks the static Application settings: where persistent data goes, the version string and the
 * quit flag. All of them outlive a test, so each test puts back or clears what it changed before
 * it returns. The folder tests cover two separate paths: a default derived from environment and
 * name, and an explicit override.
 */
#include "engine/io/Application.h"
#include "engine/io/File.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

using namespace Engine;
using TestSupport::ScopedEnv;
using TestSupport::TempFolder;

TEST(Application, DefaultPersistentFolderFollowsTheEnvironmentAndTheName)
{
    const std::string previousName = Application::name();
    Application::SetName("sample");
    struct Case {
        const char* xdg;
        const char* home;
        std::string expected;
    };
    // An absolute XDG_DATA_HOME wins and a relative or missing one falls back to HOME. With
    // neither variable the result is relative and built from the name alone: "sample" gives
    // "sample-data".
    const Case cases[] = {
        {"/data/xdg", "/home/p", "/data/xdg/sample"},
        {"/data/xdg/", "/home/p", "/data/xdg/sample"},
        {"relative/xdg", "/home/p", "/home/p/.local/share/sample"},
        {nullptr, "/home/p", "/home/p/.local/share/sample"},
        {"", "/home/p/", "/home/p/.local/share/sample"},
        {nullptr, nullptr, "sample-data"},
    };
    for (const Case& c : cases) {
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(Application::DefaultPersistentDataPath(), c.expected) << (c.xdg ? c.xdg : "(unset)");
    }
    Application::SetName(previousName);
}

TEST(Application, OverriddenFolderIsCreatedOnFirstUse)
{
    TempFolder folder;
    std::string wanted = folder.File("data/dir");
    Application::SetPersistentDataPath(wanted + "/");
    // Setting the path leaves the disk alone. The getter on the next line creates both levels,
    // "data" and "dir", and returns the path without its trailing slash.
    EXPECT_FALSE(File::DirectoryExists(wanted));
    EXPECT_EQ(Application::persistentDataPath(), wanted);
    EXPECT_TRUE(File::DirectoryExists(wanted));
    Application::SetPersistentDataPath("");
}

TEST(Application, VersionAndQuitRequest)
{
    std::string previous = Application::version();
    Application::SetVersion("2.4.0");
    EXPECT_EQ(Application::version(), "2.4.0");
    Application::SetVersion(previous);

    EXPECT_FALSE(Application::isQuitRequested());
    Application::Quit();
    EXPECT_TRUE(Application::isQuitRequested());
    Application::ClearQuitRequest();
    EXPECT_FALSE(Application::isQuitRequested());
}
