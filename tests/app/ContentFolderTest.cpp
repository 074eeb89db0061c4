// Where a built or installed game finds its content: the flag's folder, else "content" beside
// the executable; a folder without config/ is refused before the game starts on missing data.
#include "app/ContentFolder.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace App {
namespace {

namespace fs = std::filesystem;

TEST(ContentFolder, FlagOrBesideTheExecutableElseAReason)
{
    TestSupport::TempFolder temp;
    const fs::path root = temp.Path();
    // Lays out four cases: install holds a complete content folder, elsewhere is one itself, bare
    // has a content folder without config/, and nothing is empty.
    fs::create_directories(root / "install/content/config");
    fs::create_directories(root / "elsewhere/config");
    fs::create_directories(root / "bare/content");
    fs::create_directories(root / "nothing");
    struct Case {
        const char* What;
        std::string Flag;
        fs::path ExecutableFolder;
        fs::path Expected; // empty: refused
        const char* Reason;
    };
    // Reason is only a fragment of the expected message, so the wording around it may change. The
    // second row has valid folders in both places, which proves that the flag takes precedence.
    const Case cases[] = {
        {"installed copy", "", root / "install", root / "install/content", ""},
        {"flag wins over the executable's", (root / "elsewhere").string(), root / "install", root / "elsewhere", ""},
        {"flag naming no folder", (root / "missing").string(), root / "install", {}, "is not a folder"},
        {"flag naming a folder without config/", (root / "nothing").string(), root / "install", {}, "not a content folder"},
        {"nothing beside the executable", "", root / "nothing", {}, "pass --content-dir DIR"},
        {"an empty content folder beside it", "", root / "bare", {}, "no content folder beside the executable"},
        {"executable folder unknown", "", fs::path(), {}, "pass --content-dir DIR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        std::string error;
        const auto found = ContentFolder::Find(c.Flag, c.ExecutableFolder, error);
        // The expected path also selects the branch: an empty one demands no result and a message
        // containing Reason.
        if (c.Expected.empty()) {
            EXPECT_FALSE(found.has_value());
            EXPECT_NE(error.find(c.Reason), std::string::npos) << error;
        } else {
            ASSERT_TRUE(found.has_value()) << error;
            // Compares the folders on disk and not their spelling, so a path written differently
            // still passes.
            EXPECT_TRUE(fs::equivalent(*found, c.Expected));
        }
    }
}

TEST(ContentFolder, RelativeFlagIsTakenFromTheWorkingFolder)
{
    // The tests run in the source tree, whose content/ is a content folder.
    std::string error;
    // With no executable folder given, only the flag can lead to a result.
    const auto found = ContentFolder::Find("content", fs::path(), error);
    ASSERT_TRUE(found.has_value()) << error;
    // The relative "content" must come back absolute, so the result does not depend on the working
    // folder afterwards.
    EXPECT_TRUE(found->is_absolute());
    EXPECT_TRUE(fs::equivalent(*found, fs::current_path() / "content"));
}

TEST(ContentFolder, ExecutableFolderIsTheRunningProgramsFolder)
{
    const fs::path folder = ContentFolder::ExecutableFolder();
    // Stops here on an empty path, before the folder check below.
    ASSERT_FALSE(folder.empty());
    EXPECT_TRUE(fs::is_directory(folder));
}

} // namespace
} // namespace App
