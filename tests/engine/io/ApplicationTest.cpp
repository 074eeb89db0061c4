#include "engine/io/Application.h"
#include "engine/io/File.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

using namespace Engine;
using TestSupport::ScopedEnv;
using TestSupport::TempFolder;

TEST(Application, DefaultPersistentFolderFollowsTheEnvironment)
{
    struct Case {
        const char* xdg;
        const char* home;
        std::string expected;
    };
    const Case cases[] = {
        {"/data/xdg", "/home/p", "/data/xdg/detailer"},
        {"/data/xdg/", "/home/p", "/data/xdg/detailer"},
        {"relative/xdg", "/home/p", "/home/p/.local/share/detailer"},
        {nullptr, "/home/p", "/home/p/.local/share/detailer"},
        {"", "/home/p/", "/home/p/.local/share/detailer"},
    };
    for (const Case& c : cases) {
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(Application::DefaultPersistentDataPath(), c.expected) << (c.xdg ? c.xdg : "(unset)");
    }
}

TEST(Application, OverriddenFolderIsCreatedOnFirstUse)
{
    TempFolder folder;
    std::string wanted = folder.File("data/dir");
    Application::SetPersistentDataPath(wanted + "/");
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
