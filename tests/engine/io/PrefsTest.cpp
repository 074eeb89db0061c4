/*
 * Checks the key-value store that keeps preferences in a JSON file. Constructing a Prefs loads the
 * file, and each change is written back, so a second instance on the same path shows what really
 * reached the disk. The failure tests separate three cases: content that can't be parsed is moved
 * aside, a file that can't be read is left alone, and a failed write keeps the value in memory.
 * LogCapture counts the errors, so where it is created decides which ones are seen.
 */
#include "engine/core/FixedClock.h"
#include "engine/core/Log.h"
#include "engine/io/Application.h"
#include "engine/io/File.h"
#include "engine/io/Prefs.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace Engine;
using TestSupport::TempFolder;

namespace {

// The copies of path kept beside it.
std::vector<std::string> KeptCopies(const TempFolder& folder, const std::string& path)
{
    std::vector<std::string> kept;
    // Copies are recognised by the original path plus a dot, so prefs.json itself is not counted.
    for (const std::string& file : File::ListFiles(folder.Path()))
        if (file.rfind(path + ".", 0) == 0) kept.push_back(file);
    return kept;
}

} // namespace

TEST(Prefs, ValuesPersistAcrossInstancesOnTheSameFile)
{
    TempFolder folder;
    std::string path = folder.File("prefs.json");
    {
        Prefs first(path);
        // Eighteen digits are more than a double can hold exactly, so this must be stored as text
        // and not turned into a number.
        first.SetString("_qzv_lastreviewask_time", "639012345678901234");
        first.SetString("name", "Zoë \u0645");
        first.SetInt("count", -42);
        first.SetFloat("volume", 0.1f);
        // A whole float must come back as a float. If the file kept only "2" it could load as an
        // int, and GetFloat would then return its default.
        first.SetFloat("whole", 2.0f);
        first.SetInt("gone", 1);
        first.DeleteKey("gone");
    }
    // The first instance has gone out of scope, so these values can come only from the file.
    Prefs second(path);
    EXPECT_EQ(second.GetString("_qzv_lastreviewask_time"), "639012345678901234");
    EXPECT_EQ(second.GetString("name"), "Zoë \u0645");
    EXPECT_EQ(second.GetInt("count"), -42);
    EXPECT_EQ(second.GetFloat("volume"), 0.1f);
    EXPECT_EQ(second.GetFloat("whole"), 2.0f);
    EXPECT_FALSE(second.HasKey("gone"));
    EXPECT_TRUE(second.HasKey("count"));

    second.DeleteAll();
    // DeleteAll must reach the file as well, which only a new instance can show.
    Prefs third(path);
    EXPECT_FALSE(third.HasKey("count"));
    EXPECT_FALSE(third.HasKey("name"));
}

TEST(Prefs, DefaultsForMissingKeysAndOtherTypes)
{
    TempFolder folder;
    Prefs prefs(folder.File("prefs.json"));
    prefs.SetString("text", "5");
    prefs.SetInt("number", 5);
    prefs.SetFloat("ratio", 0.5f);
    EXPECT_EQ(prefs.GetString("missing", "fallback"), "fallback");
    EXPECT_EQ(prefs.GetInt("missing", 7), 7);
    EXPECT_EQ(prefs.GetFloat("missing", 1.5f), 1.5f);
    // Types are not converted: the text "5" is no int, and the int 5 is neither text nor float. A
    // mismatch gives the default, just like a missing key.
    EXPECT_EQ(prefs.GetInt("text", -1), -1);
    EXPECT_EQ(prefs.GetString("number", "x"), "x");
    EXPECT_EQ(prefs.GetFloat("number", -1.0f), -1.0f);
    EXPECT_EQ(prefs.GetInt("ratio", -1), -1);
    // Setting again replaces the type too.
    prefs.SetInt("text", 3);
    EXPECT_EQ(prefs.GetInt("text"), 3);
}

TEST(Prefs, UnreadableFileIsLoggedMovedAsideAndStartsEmpty)
{
    // The array and the quoted text are valid JSON, yet they are refused like the truncated one
    // because the top level must be an object.
    const std::string contents[] = {"{\"volume\": 0.5", "[1, 2]", "", "\"text\""};
    for (const std::string& content : contents) {
        TempFolder folder;
        std::string path = folder.File("prefs.json");
        ASSERT_TRUE(File::WriteAllTextAtomic(path, content));
        // Must exist before the Prefs below, whose constructor loads the file and logs the error.
        LogCapture log;
        Prefs prefs(path);
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << content;
        EXPECT_FALSE(prefs.HasKey("volume"));
        const std::vector<std::string> kept = KeptCopies(folder, path);
        ASSERT_EQ(kept.size(), 1u) << content;
        auto aside = File::ReadAllText(kept[0]);
        ASSERT_TRUE(aside) << content;
        EXPECT_EQ(*aside, content);
        // The bad file was moved and not copied, which leaves the path free for the next write.
        EXPECT_FALSE(File::Exists(path));
        prefs.SetInt("fresh", 1);
        EXPECT_EQ(Prefs(path).GetInt("fresh"), 1);
    }
}

TEST(Prefs, EveryBrokenFileIsKeptUnderANameOfItsOwn)
{
    TempFolder folder;
    const std::string path = folder.File("prefs.json");
    FixedClock clock; // even within the same moment
    LogCapture log;
    // Each pass puts another bad file at the same path. With the time standing still, a name made
    // from the time alone would repeat and overwrite an earlier copy.
    for (const std::string content : {"{broken", "[1]", "{still broken"}) {
        ASSERT_TRUE(File::WriteAllTextAtomic(path, content));
        Prefs prefs(path);
    }
    const std::vector<std::string> kept = KeptCopies(folder, path);
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_EQ(kept[0].rfind(path + ".unreadable-", 0), 0u) << kept[0];
    std::vector<std::string> contents;
    for (const std::string& copy : kept) contents.push_back(*File::ReadAllText(copy));
    // The order of the kept names is not part of the check, so the contents are sorted: "[" comes
    // before "{".
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"[1]", "{broken", "{still broken"}));
}

TEST(Prefs, FileThatCannotBeReadIsLeftAloneAndNotWritten)
{
    TempFolder folder;
    const std::string path = folder.File("prefs.json");
    // A folder at the file's path makes the read fail although the path exists. Its child shows
    // afterwards that nothing was removed or moved.
    ASSERT_TRUE(File::CreateDirectory(path + "/in-the-way"));
    LogCapture log;
    Prefs prefs(path);
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_NE(log.Entries()[0].text.find("the file is left as it is"), std::string::npos) << log.Entries()[0].text;
    prefs.SetInt("count", 3);
    EXPECT_EQ(prefs.GetInt("count"), 3) << "kept in memory";
    EXPECT_TRUE(File::DirectoryExists(path + "/in-the-way"));
    EXPECT_TRUE(KeptCopies(folder, path).empty());
}

TEST(Prefs, FailedWriteIsLoggedAndTheValueStaysInMemory)
{
    TempFolder folder;
    Prefs prefs(folder.File("no/such/folder/prefs.json"));
    // Created after the store, so only the error from the write is counted. The write fails
    // because the parent folder doesn't exist.
    LogCapture log;
    prefs.SetInt("count", 3);
    EXPECT_EQ(prefs.GetInt("count"), 3);
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Entries()[0].text.starts_with("[Prefs] Couldn't save preferences: ")) << log.Entries()[0].text;
}

TEST(Prefs, DefaultStoreLivesInThePersistentFolder)
{
    TempFolder first;
    TempFolder second;
    Application::SetPersistentDataPath(first.Path());
    Prefs::Default().SetInt("runs", 1);
    EXPECT_TRUE(File::Exists(first.File("prefs.json")));
    // Default must follow the persistent folder when it changes. The second folder has no "runs",
    // and going back to the first finds the 1 again.
    Application::SetPersistentDataPath(second.Path());
    EXPECT_FALSE(Prefs::Default().HasKey("runs"));
    Application::SetPersistentDataPath(first.Path());
    EXPECT_EQ(Prefs::Default().GetInt("runs"), 1);
    Application::SetPersistentDataPath("");
}
