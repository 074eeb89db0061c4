/*
 * Checks whole-file reads and writes, and folder operations, inside a temporary folder made for
 * each test. An atomic write first fills a temporary file beside the target and then renames it
 * over the target, so a reader finds the old content or the new, not a mixture. Failures come back
 * as a false status with a text in Error instead of an exception, which is why results are tested
 * before they are used.
 */
#include "engine/io/File.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

using namespace Engine;
using TestSupport::TempFolder;

TEST(File, AtomicWriteCreatesAndReplacesWholeFiles)
{
    TempFolder folder;
    std::string path = folder.File("save.json");
    ASSERT_TRUE(File::WriteAllTextAtomic(path, "first version, rather long"));
    // The second text is shorter than the first, so leftover bytes would show if the old file were
    // overwritten in place.
    ASSERT_TRUE(File::WriteAllTextAtomic(path, "second"));
    auto text = File::ReadAllText(path);
    ASSERT_TRUE(text) << text.Error;
    EXPECT_EQ(*text, "second");
    EXPECT_FALSE(File::Exists(File::TemporaryPathFor(path)));

    // Zero bytes would cut the data short if it were handled as a C string, and 10 and 13 would
    // change under newline translation.
    const std::vector<std::uint8_t> bytes = {0, 255, 10, 0, 13, 7};
    ASSERT_TRUE(File::WriteAllBytesAtomic(path, bytes));
    auto read = File::ReadAllBytes(path);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, bytes);
    // An empty file is a valid result and must read back as success.
    ASSERT_TRUE(File::WriteAllTextAtomic(path, ""));
    EXPECT_EQ(*File::ReadAllText(path), "");
}

TEST(File, WriteInterruptedBeforeRenameKeepsTheOldFile)
{
    TempFolder folder;
    std::string path = folder.File("clutch.vq");
    ASSERT_TRUE(File::WriteAllTextAtomic(path, "old complete save"));
    {
        // The fault lasts only for this block. The write inside it leaves its temporary file
        // behind, and the later write must work normally again.
        ScopedFailBeforeRename fault;
        FileStatus status = File::WriteAllTextAtomic(path, "new save that never lands");
        EXPECT_FALSE(status);
        EXPECT_NE(status.Error.find("interrupted"), std::string::npos) << status.Error;
    }
    EXPECT_EQ(*File::ReadAllText(path), "old complete save");
    // The next write goes through the leftover temporary file and lands whole.
    ASSERT_TRUE(File::WriteAllTextAtomic(path, "next"));
    EXPECT_EQ(*File::ReadAllText(path), "next");
    EXPECT_FALSE(File::Exists(File::TemporaryPathFor(path)));
}

TEST(File, FailuresAreReportedNotThrown)
{
    TempFolder folder;
    FileStatus write = File::WriteAllTextAtomic(folder.File("missing/folder/x.txt"), "x");
    EXPECT_FALSE(write);
    // The error names the ".tmp" path because creating the temporary file is the step that fails
    // when the parent folder is missing.
    EXPECT_NE(write.Error.find("missing/folder/x.txt.tmp"), std::string::npos) << write.Error;

    auto missing = File::ReadAllText(folder.File("nothing.txt"));
    EXPECT_FALSE(missing);
    EXPECT_NE(missing.Error.find("nothing.txt"), std::string::npos) << missing.Error;
    // A folder exists on disk but is not a file: reading it as one and deleting it as one must
    // both fail.
    auto folderRead = File::ReadAllBytes(folder.Path());
    EXPECT_FALSE(folderRead);
    EXPECT_FALSE(File::DeleteFile(folder.Path()));
    EXPECT_FALSE(File::Move(folder.File("nothing.txt"), folder.File("other.txt")));
}

TEST(File, FolderOperations)
{
    TempFolder folder;
    std::string previews = folder.File("previews/cars");
    ASSERT_TRUE(File::CreateDirectory(previews));
    ASSERT_TRUE(File::CreateDirectory(previews)); // already there
    EXPECT_TRUE(File::DirectoryExists(previews));
    EXPECT_FALSE(File::Exists(previews));

    // Written out of order to show that the listing is sorted. It holds full paths and leaves out
    // the "previews" folder.
    for (const char* name : {"b.png", "a.png", "c.png"}) ASSERT_TRUE(File::WriteAllTextAtomic(folder.File(name), name));
    EXPECT_EQ(File::ListFiles(folder.Path()),
              (std::vector<std::string>{folder.File("a.png"), folder.File("b.png"), folder.File("c.png")}));
    EXPECT_TRUE(File::ListFiles(folder.File("none")).empty());

    // Moving onto an existing file replaces it. Each file holds its own name, so b.png now
    // contains "a.png".
    ASSERT_TRUE(File::Move(folder.File("a.png"), folder.File("b.png")));
    EXPECT_EQ(*File::ReadAllText(folder.File("b.png")), "a.png");
    EXPECT_FALSE(File::Exists(folder.File("a.png")));

    ASSERT_TRUE(File::DeleteFile(folder.File("c.png")));
    EXPECT_TRUE(File::DeleteFile(folder.File("c.png"))); // gone already is fine
    EXPECT_FALSE(File::Exists(folder.File("c.png")));

    // Only b.png is left to delete by now, next to the "previews" folder.
    ASSERT_TRUE(File::DeleteFilesIn(folder.Path()));
    EXPECT_TRUE(File::ListFiles(folder.Path()).empty());
    EXPECT_TRUE(File::DirectoryExists(previews)); // sub-folders stay
}
