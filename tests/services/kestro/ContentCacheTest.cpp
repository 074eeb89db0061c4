/*
 * Runs ContentManager and LocalContent on a cache file on disk, with replies queued in the
 * fixture's transport. A pass starts in Process: records missing from the configuration are pruned
 * and saved, known ones are refreshed, and the pictures not yet held are downloaded over the
 * following steps. When nothing is left to fetch, the manager becomes ready and raises its
 * completion event once. Most checks read the file again and do not ask the manager, so they cover
 * what the next start would find.
 */
#include "engine/io/File.h"
#include "services/kestro/Content/ContentAssetsFile.h"
#include "services/kestro/Content/ContentManager.h"
#include "tests/services/kestro/KestroFixture.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace kestro;
using namespace kestro::Content;
using Config::ContentEntry;
using Config::ContentType;
using Engine::LogLevel;
using KestroTesting::KestroFixture;

namespace {

// Both timestamps default to 1, the value the prepared cache records also use when nothing about
// them should have changed.
ContentEntry Picture(const std::string& name, std::int64_t fileTs = 1, std::int64_t metaTs = 1)
{
    return {name, ContentType::Image, name + ".png", 0, 2, "https://target/" + name, metaTs, fileTs};
}

ContentEntry Video(const std::string& name)
{
    return {name, ContentType::Video, name + ".mp4", 0, 3, "https://target/" + name, 1, 1};
}

class ContentCache : public KestroFixture {
protected:
    std::string CachePath() const { return dataPath() + "/KestroData.dat"; }

    // A missing file and an unreadable one both come back as an empty list, so a test that must
    // tell them apart checks the file separately.
    std::vector<ContentAsset> CachedOnDisk() const
    {
        const auto bytes = Engine::File::ReadAllBytes(CachePath());
        if (!bytes)
            return {};
        return ContentAssetsFile::Read(*bytes).Assets;
    }

    void WriteCache(const std::vector<ContentAsset>& assets) const
    {
        // The fatal assertion leaves only this helper; the calling test goes on after it.
        ASSERT_TRUE(Engine::File::WriteAllBytesAtomic(CachePath(), ContentAssetsFile::Write(assets)).Ok);
    }

    // Runs one pass and counts the completion events.
    int RunPass(ContentManager& manager)
    {
        int raised = 0;
        // Added before Process, because a pass without downloads raises the event inside that
        // call.
        manager.OnContentDownloaded().Add([&] { ++raised; });
        manager.Process();
        RunUntil([&] { return manager.IsReady(); }, 20);
        // A few more steps after the manager is ready give a second event the chance to show up in
        // the count.
        Step(3);
        return raised;
    }
};

} // namespace

// Videos are recorded without their bytes, so nothing has to be fetched and no step of the fixture
// is needed for the pass to end.
TEST_F(ContentCache, VideosCompleteInsideProcessWithoutDownloads)
{
    ContentManager manager(std::vector<ContentEntry>{Video("crosspromo_a"), Video("crosspromo_b")});
    int raised = 0;
    manager.OnContentDownloaded().Add([&] { ++raised; });
    manager.Process();
    EXPECT_TRUE(manager.IsReady());
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(transport().Started().empty());
    const auto cached = CachedOnDisk();
    ASSERT_EQ(cached.size(), 2u);
    EXPECT_EQ(cached[0].Id, "crosspromo_a");
    EXPECT_FALSE(cached[0].Bytes.has_value());
    EXPECT_EQ(cached[1].ShowLimit, 3);
}

// The 404 for b costs only its own record: a and c are kept, and the event waits for all three
// downloads but comes once.
TEST_F(ContentCache, ParallelDownloadsWithOneFailureEndThePassOnce)
{
    transport().EnqueueOk(ContentUrl("a.png"), "AAAA", 1);
    transport().EnqueueStatus(ContentUrl("b.png"), 404, 2);
    transport().EnqueueOk(ContentUrl("c.png"), "CC", 3);
    ContentManager manager(std::vector<ContentEntry>{Picture("a"), Picture("b"), Picture("c")});
    EXPECT_EQ(RunPass(manager), 1);
    EXPECT_EQ(transport().Started().size(), 3u);
    const auto cached = CachedOnDisk();
    ASSERT_EQ(cached.size(), 2u);
    EXPECT_EQ(cached[0].Id, "a");
    EXPECT_EQ(cached[0].Bytes, (std::vector<std::uint8_t>{'A', 'A', 'A', 'A'}));
    EXPECT_EQ(cached[1].Id, "c");
    EXPECT_TRUE(HasSdkLine(LogLevel::Info, "Downloading 3"));
    EXPECT_TRUE(HasSdkLine(LogLevel::Error, "Failed while downloading file"));
    EXPECT_TRUE(HasSdkLine(LogLevel::Info, "Downloaded 4 bytes"));
}

TEST_F(ContentCache, NewerMetadataRefreshesTheRecordAndKeepsItsBytes)
{
    const std::vector<std::uint8_t> bytes = {1, 2, 3};
    WriteCache({{"a", ContentType::Image, "a.png", bytes, 5, 1, "old", 1, 0}});
    // The file timestamp of 5 equals the stored one, so no download starts. The metadata timestamp
    // goes from 1 to 2, which renews the other fields around the old bytes.
    auto entry = Picture("a", 5, 2);
    ContentManager manager(std::vector<ContentEntry>{entry});
    EXPECT_EQ(RunPass(manager), 1);
    EXPECT_TRUE(transport().Started().empty());
    const auto cached = CachedOnDisk();
    ASSERT_EQ(cached.size(), 1u);
    EXPECT_EQ(cached[0].Bytes, bytes);
    EXPECT_EQ(cached[0].TargetUrl, entry.Url);
    EXPECT_EQ(cached[0].MetaTimestamp, 2);
}

TEST_F(ContentCache, ConfigurationGoingBackIsNotDownloadedButCopiesItsOlderFileTimestamp)
{
    WriteCache({{"a", ContentType::Image, "a.png", std::vector<std::uint8_t>{9}, 9, 1, "old", 1, 0}});
    // File timestamp 5 is older than the stored 9, so the picture is not fetched again. The newer
    // metadata timestamp still renews the record, and that copies the 5 over the 9.
    ContentManager manager(std::vector<ContentEntry>{Picture("a", 5, 2)});
    RunPass(manager);
    EXPECT_TRUE(transport().Started().empty());
    EXPECT_EQ(CachedOnDisk().at(0).FileTimestamp, 5);
}

TEST_F(ContentCache, ItemsLeftOutOfTheConfigurationArePrunedBeforeDownloads)
{
    WriteCache({{"gone", ContentType::Image, "gone.png", std::vector<std::uint8_t>{1}, 1, 1, "", 1, 0},
                {"kept", ContentType::Image, "kept.png", std::vector<std::uint8_t>{2}, 1, 1, "", 1, 0}});
    transport().EnqueueOk(ContentUrl("new.png"), "N", 2);
    ContentManager manager(std::vector<ContentEntry>{Picture("kept"), Picture("new")});
    manager.Process();
    // Read before any step has run: the record that is no longer configured is already gone from
    // the file while the new picture is still to come.
    const auto pruned = CachedOnDisk();
    ASSERT_EQ(pruned.size(), 1u);
    EXPECT_EQ(pruned[0].Id, "kept");
    RunUntil([&] { return manager.IsReady(); }, 20);
    EXPECT_EQ(CachedOnDisk().size(), 2u);
}

TEST_F(ContentCache, NoContentListEmptiesTheCacheAtOnce)
{
    WriteCache({{"a", ContentType::Image, "a.png", std::vector<std::uint8_t>{1}, 1, 1, "", 1, 0}});
    ContentManager manager(std::nullopt);
    manager.Process();
    EXPECT_TRUE(manager.IsReady());
    EXPECT_TRUE(CachedOnDisk().empty());
    // The emptied cache is written as a file with no records, not deleted. The check is needed
    // because CachedOnDisk would be empty in both cases.
    EXPECT_TRUE(Engine::File::Exists(CachePath()));
}

TEST_F(ContentCache, SaveErrorIsLoggedAndThePassStillEnds)
{
    // A folder where the file should be: every write of the cache fails.
    std::filesystem::create_directories(CachePath());
    // The download itself succeeds, so saving is the part of this pass that fails.
    transport().EnqueueOk(ContentUrl("a.png"), "A");
    ContentManager manager(std::vector<ContentEntry>{Picture("a")});
    EXPECT_EQ(RunPass(manager), 1);
    EXPECT_TRUE(manager.IsReady());
    bool logged = false;
    for (const auto& line : SdkLines(LogLevel::Error))
        logged = logged || line.starts_with("Couldn't save local content: ");
    EXPECT_TRUE(logged);
    // The record is still known for this run.
    EXPECT_TRUE(manager.GetAsset("a").has_value());
}

TEST_F(ContentCache, CorruptFileIsReportedAndReplacedByTheFirstSave)
{
    // The count says 5 but two bytes follow, so it is refused by comparing it with the file size.
    ASSERT_TRUE(Engine::File::WriteAllBytesAtomic(CachePath(), std::vector<std::uint8_t>{5, 0, 0, 0, 0xff, 0xff}).Ok);
    LocalContent corrupt;
    EXPECT_TRUE(corrupt.Assets().empty());
    EXPECT_TRUE(HasSdkLine(LogLevel::Error, "Couldn't deserialize local content: record count 5 exceeds the file size"));

    // In little-endian order these bytes are -2, a negative count, which is reported with the path
    // instead of a format reason.
    ASSERT_TRUE(Engine::File::WriteAllBytesAtomic(CachePath(), std::vector<std::uint8_t>{0xfe, 0xff, 0xff, 0xff}).Ok);
    LocalContent negative;
    EXPECT_TRUE(negative.Assets().empty());
    EXPECT_TRUE(HasSdkLine(LogLevel::Error, "Couldn't load assets from " + CachePath()));

    // With no bytes at all, even the four-byte count cannot be read.
    ASSERT_TRUE(Engine::File::WriteAllBytesAtomic(CachePath(), std::vector<std::uint8_t>{}).Ok);
    LocalContent empty;
    EXPECT_TRUE(HasSdkLine(LogLevel::Error, "Couldn't deserialize local content: unexpected end of file"));

    // The file is the empty one at this point, and the save of this pass replaces it with one
    // valid record.
    ContentManager manager(std::vector<ContentEntry>{Video("crosspromo_a")});
    manager.Process();
    EXPECT_EQ(CachedOnDisk().size(), 1u);
}

TEST_F(ContentCache, LoadedRecordsAreLoggedAndLookedUp)
{
    // Loading happens in the constructor of LocalContent and logs the fields of the record;
    // looking up an unknown id logs an error and returns an empty optional.
    WriteCache({{"a", ContentType::Gif, "a.gif", std::vector<std::uint8_t>{1, 2}, 7, 1, "https://t", 4, 0}});
    LocalContent content;
    EXPECT_TRUE(HasSdkLine(LogLevel::Info, "Loaded 1 assets from " + CachePath()));
    for (const char* line : {"Asset id: a", "Asset type: Gif", "Asset file path: a.gif", "Asset bytes count: 2", "Asset timestamp: 7",
                             "Asset target url: https://t", "Asset show limit: 4"})
        EXPECT_TRUE(HasSdkLine(LogLevel::Info, line)) << line;
    EXPECT_TRUE(content.GetAsset("a").has_value());
    EXPECT_FALSE(content.GetAsset("b").has_value());
    EXPECT_TRUE(HasSdkLine(LogLevel::Error, "Couldn't find an asset: b"));
}
