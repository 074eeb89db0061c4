/*
 * Tests the manager that keeps one live record per registered type and writes it to that type's
 * file. Register reads the file, UpdateInstance and SetDirty mark the record, and the end of the
 * frame, reached here with Step, writes what is marked; ForceSave writes at once. Saving can be
 * forbidden by a flag or by counted holds. Bad files are set aside, and failed writes are retried
 * after growing waits. Writes() counts the lines logged when a write is tried, so failed tries
 * count too.
 */
#include "SaveTestSupport.h"

#include "engine/core/Exceptions.h"
#include "engine/core/FixedClock.h"
#include "engine/serialize/Json.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace SaveTests {
namespace {

using Persistent::IPersistentManager;
using Persistent::WriteBackoff;

// The defaults are all different from zero or empty, so a member that was missing from a file can
// be told from one that was wiped.
struct Profile {
    int Coins = 7;
    std::string Name = "from-constructor";
    std::vector<int> Marks{1, 2};
};
DETAILER_SERIALIZE(Profile, Coins, Name, Marks)

struct Unregistered {
    // Despite its name, some tests register this type when they need a second holder beside
    // Profile.
    int Value = 0;
};
DETAILER_SERIALIZE(Unregistered, Value)

constexpr const char* File = "profile.vq";

// ---- marking and writing ---------------------------------------------------------------

struct MarkCase {
    const char* name;
    // Set after the first record has been written and just before the action runs.
    bool allowSaving;
    std::function<void(IPersistentManager&)> action;
    int writesAtOnce;
    // Counted on top of writesAtOnce: a forced save gives 1 and 0, an ordinary mark 0 and 1.
    int writesAtEndOfFrame;
};

class MarkAndWrite : public SaveManagerTest, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(MarkAndWrite, WritesAsMarked)
{
    const MarkCase& c = GetParam();
    IPersistentManager& persistent = *manager;
    persistent.Register<Profile>(File, true);
    persistent.UpdateInstance(std::make_shared<Profile>());
    Step(); // the handed-in record is written; the case starts clean
    log().Clear();

    persistent.SetAllowSaving<Profile>(c.allowSaving);
    c.action(persistent);
    EXPECT_EQ(Writes(), c.writesAtOnce) << "at once";
    Step();
    EXPECT_EQ(Writes(), c.writesAtOnce + c.writesAtEndOfFrame) << "after the frame";
    // A second frame shows that the write cleared the mark; a mark that stayed set would be
    // written again here.
    Step();
    EXPECT_EQ(Writes(), c.writesAtOnce + c.writesAtEndOfFrame) << "a frame without a mark writes nothing";
}

// The table pins one rule: permission is asked when SetDirty is called, not when the frame ends.
// So forbidding stops new marks from SetDirty, but not marks made earlier, nor UpdateInstance,
// ForceSave or ForceSaveAll.
INSTANTIATE_TEST_SUITE_P(
    SaveSystem, MarkAndWrite,
    ::testing::Values(
        MarkCase{"SetDirtyWhileForbiddenWritesNothing", false, [](IPersistentManager& p) { p.SetDirty<Profile>(); }, 0, 0},
        MarkCase{"SetDirtyWhileAllowedWritesAtEndOfFrame", true, [](IPersistentManager& p) { p.SetDirty<Profile>(); }, 0, 1},
        MarkCase{"SetDirtyAfterAllowingAgainWrites", false,
                 [](IPersistentManager& p) {
                     p.SetDirty<Profile>();
                     p.SetAllowSaving<Profile>(true);
                     // The second mark is needed. The first was made while saving was forbidden
                     // and is dropped, and allowing again does not bring it back.
                     p.SetDirty<Profile>();
                 },
                 0, 1},
        MarkCase{"UpdateInstanceWhileForbiddenIsWrittenAllTheSame", false,
                 [](IPersistentManager& p) { p.UpdateInstance(std::make_shared<Profile>()); }, 0, 1},
        MarkCase{"ForceSaveWhileForbiddenWritesAtOnce", false, [](IPersistentManager& p) { p.ForceSave<Profile>(); }, 1, 0},
        MarkCase{"HundredSetDirtyInOneFrameGiveOneWrite", true,
                 [](IPersistentManager& p) {
                     // Marks do not add up: the record is either marked or not, and the frame
                     // writes it once.
                     for (int i = 0; i < 100; ++i) p.SetDirty<Profile>();
                 },
                 0, 1},
        MarkCase{"ForbiddingKeepsAMarkAlreadySet", true,
                 [](IPersistentManager& p) {
                     // The mark is made while saving is still allowed, so it is written although
                     // saving is forbidden by the end of the frame.
                     p.SetDirty<Profile>();
                     p.SetAllowSaving<Profile>(false);
                 },
                 0, 1},
        MarkCase{"ForceSaveAllWritesEveryHolder", false, [](IPersistentManager& p) { p.ForceSaveAll(); }, 1, 0},
        MarkCase{"NothingMarkedWritesNothing", true, [](IPersistentManager&) {}, 0, 0}),
    [](const ::testing::TestParamInfo<MarkCase>& info) { return std::string(info.param.name); });

TEST_F(SaveManagerTest, ForceSaveLogsAndWritesTheLiveRecord)
{
    manager->Register<Profile>(File, true);
    auto profile = std::make_shared<Profile>();
    manager->UpdateInstance(profile);
    // Changed after the hand-over and without a mark. The manager shares the object with the
    // caller, so the forced save writes 99 and not the 7 it was handed in with.
    profile->Coins = 99;
    manager->ForceSave<Profile>();
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Info, "Force Saved"));
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Info, "<color=green>Saving</color>: " + PathOf(File)));
    EXPECT_NE(ReadUnscrambled(File).find("\"Coins\": 99"), std::string::npos);
}

TEST_F(SaveManagerTest, ScrambledFileStartsWithMarkerAndPlainFileIsJson)
{
    manager->Register<Profile>(File, true);
    // The last argument of Register chooses the form on disk: true for scrambled, false for plain
    // JSON.
    manager->Register<Unregistered>("plain.cfg", false);
    manager->UpdateInstance(std::make_shared<Profile>());
    manager->UpdateInstance(std::make_shared<Unregistered>());
    Step();

    const std::string scrambled = ReadFile(File);
    // Every scrambled file begins with these three characters. ASSERT, because there is no point
    // in decoding the rest if they are missing.
    ASSERT_EQ(scrambled.rfind("vq_", 0), 0u);
    const std::string json = ReadUnscrambled(File);
    EXPECT_EQ(json, Engine::Json::ToString(Profile{}));
    Engine::Json::Value parsed;
    std::string error;
    EXPECT_TRUE(Engine::Json::TryParse(ReadFile("plain.cfg"), parsed, error)) << error;
    // Pins the exact layout of plain files, down to the four spaces of indentation.
    EXPECT_EQ(ReadFile("plain.cfg"), "{\n    \"Value\": 0\n}");
}

TEST_F(SaveManagerTest, ReRegisteringReplacesTheHolderAndReadsTheFileAgain)
{
    manager->Register<Profile>(File, true);
    auto first = std::make_shared<Profile>();
    first->Coins = 11;
    manager->UpdateInstance(first);
    Step();
    first->Coins = 12; // changed in memory only

    manager->Register<Profile>(File, true);
    auto second = manager->GetInstance<Profile>();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    // 11 is what the file holds; 12 existed only in the old object. Registering again therefore
    // loses changes that were not yet written.
    EXPECT_EQ(second->Coins, 11);
    EXPECT_TRUE(manager->CanBeSaved<Profile>());
    Step();
    // The log was not cleared, so the 1 is the write from the first Step. A new holder that
    // started out marked would make it 2.
    EXPECT_EQ(Writes(), 1) << "the new holder starts clean";
}

TEST_F(SaveManagerTest, MissingFileLeavesNoInstance)
{
    manager->Register<Profile>(File, true);
    EXPECT_EQ(manager->GetInstance<Profile>(), nullptr);
    // A missing file is the normal state of a first start, so it gives null without an error.
    EXPECT_EQ(log().Count(Engine::LogLevel::Error), 0);
}

TEST_F(SaveManagerTest, NullInstanceAtWriteTimeIsReportedEveryFrameAndStaysDirty)
{
    manager->Register<Profile>(File, true);
    // A null record is accepted here and noticed only when it is due to be written. The mark
    // stays, so three frames give three errors; unlike a failed write, this has no growing wait
    // between reports.
    manager->UpdateInstance<Profile>(nullptr);
    Step(3);
    EXPECT_EQ(log().Lines(Engine::LogLevel::Error),
              std::vector<std::string>(3, std::string(File) + " instance is null, cannot save!"));
    EXPECT_FALSE(Engine::File::Exists(PathOf(File)));
}

TEST_F(SaveManagerTest, UnregisteredTypes)
{
    IPersistentManager& persistent = *manager;
    EXPECT_THROW(persistent.GetInstance<Unregistered>(), Engine::KeyNotFoundException);
    EXPECT_THROW(persistent.UpdateInstance(std::make_shared<Unregistered>()), Engine::KeyNotFoundException);
    EXPECT_THROW(persistent.SetDirty<Unregistered>(), Engine::KeyNotFoundException);
    EXPECT_THROW(persistent.ForceSave<Unregistered>(), Engine::KeyNotFoundException);
    // These two do not throw for an unknown type: allowing does nothing, and the question whether
    // it can be saved is answered with false.
    EXPECT_NO_THROW(persistent.SetAllowSaving<Unregistered>(true));
    EXPECT_FALSE(persistent.CanBeSaved<Unregistered>());
}

// ---- forbidding saving -----------------------------------------------------------------

// Each case takes holds and lets some go; a mark made at its end is written only when saving
// is allowed again by then.
struct ForbidCase {
    const char* name;
    // A hold put into the vector lives on after the action, while one kept in a local variable
    // ends when the action returns.
    std::function<void(IPersistentManager&, std::vector<Persistent::SavingForbid>&)> action;
    bool canBeSaved;
};

class ForbidSaving : public SaveManagerTest, public ::testing::WithParamInterface<ForbidCase> {};

TEST_P(ForbidSaving, DropsMarksWhileAnyHoldLives)
{
    const ForbidCase& c = GetParam();
    IPersistentManager& persistent = *manager;
    persistent.Register<Profile>(File, true);
    persistent.UpdateInstance(std::make_shared<Profile>());
    Step();
    log().Clear();
    // Declared here and not in the action, so the holds are still alive when the last frame is
    // stepped.
    std::vector<Persistent::SavingForbid> holds;
    c.action(persistent, holds);
    EXPECT_EQ(persistent.CanBeSaved<Profile>(), c.canBeSaved);
    persistent.SetDirty<Profile>();
    Step();
    EXPECT_EQ(Writes(), c.canBeSaved ? 1 : 0);
}

// Saving is possible only when no hold is alive and the SetAllowSaving flag is true. The cases
// change one of the two and check that it does not override the other.
INSTANTIATE_TEST_SUITE_P(
    SaveSystem, ForbidSaving,
    ::testing::Values(
        ForbidCase{"OneHoldForbids", [](IPersistentManager& p, auto& h) { h.push_back(p.ForbidSaving<Profile>()); }, false},
        ForbidCase{"ReleasedHoldAllowsAgain",
                   [](IPersistentManager& p, auto& h) {
                       h.push_back(p.ForbidSaving<Profile>());
                       h.back().Release();
                   },
                   true},
        ForbidCase{"InnerReleaseKeepsTheOuterHold",
                   [](IPersistentManager& p, auto& h) {
                       // The inner hold in the braces ends at once. Holds are counted, so going
                       // from 2 to 1 still forbids.
                       h.push_back(p.ForbidSaving<Profile>());
                       { Persistent::SavingForbid inner = p.ForbidSaving<Profile>(); }
                   },
                   false},
        ForbidCase{"ReleasingTwiceCountsOnce",
                   [](IPersistentManager& p, auto& h) {
                       h.push_back(p.ForbidSaving<Profile>());
                       Persistent::SavingForbid other = p.ForbidSaving<Profile>();
                       other.Release();
                       // Two holds are alive before the releases. If the second Release counted
                       // again, the number would fall from 2 to 0 and the hold in the vector would
                       // no longer forbid.
                       other.Release();
                   },
                   false},
        ForbidCase{"AllowingDoesNotOverrideAHold",
                   [](IPersistentManager& p, auto& h) {
                       h.push_back(p.ForbidSaving<Profile>());
                       p.SetAllowSaving<Profile>(true);
                   },
                   false},
        ForbidCase{"ReleasingDoesNotOverrideSetAllowSavingFalse",
                   [](IPersistentManager& p, auto&) {
                       p.SetAllowSaving<Profile>(false);
                       { Persistent::SavingForbid hold = p.ForbidSaving<Profile>(); }
                   },
                   false},
        ForbidCase{"MovedHoldStillForbidsAndEndsOnce",
                   [](IPersistentManager& p, auto& h) {
                       Persistent::SavingForbid first = p.ForbidSaving<Profile>();
                       h.push_back(std::move(first));
                       // After the move the hold belongs to the one in the vector. Releasing the
                       // emptied one must do nothing, or saving would be allowed too early.
                       first.Release();
                   },
                   false},
        ForbidCase{"HoldOutlivesAThrowingCaller",
                   [](IPersistentManager& p, auto&) {
                       try {
                           // The destructor releases the hold while the exception unwinds, so
                           // saving is allowed again without any work in the catch.
                           Persistent::SavingForbid hold = p.ForbidSaving<Profile>();
                           throw std::runtime_error("reward missing");
                       } catch (const std::runtime_error&) {
                       }
                   },
                   true},
        ForbidCase{"RegisteringAgainKeepsTheHolds",
                   [](IPersistentManager& p, auto& h) {
                       h.push_back(p.ForbidSaving<Profile>());
                       // The holder is replaced, yet the hold taken before still counts; a reload
                       // in the middle of a forbidden stretch does not open it up.
                       p.Register<Profile>(File, true);
                   },
                   false}),
    [](const ::testing::TestParamInfo<ForbidCase>& info) { return std::string(info.param.name); });

TEST_F(SaveManagerTest, AHoldOfAnUnregisteredTypeOrOutlivingTheManagerIsHarmless)
{
    // A hold for an unknown type is an empty one: it forbids nothing and reports that it does not
    // hold.
    Persistent::SavingForbid unregistered = manager->ForbidSaving<Unregistered>();
    EXPECT_FALSE(unregistered.Holds());
    manager->Register<Profile>(File, true);
    Persistent::SavingForbid hold = manager->ForbidSaving<Profile>();
    EXPECT_TRUE(hold.Holds());
    Engine::DestroyImmediate(manager->gameObject());
    // The component is gone after DestroyImmediate, so the pointer is cleared before anything can
    // use it.
    manager = nullptr;
    EXPECT_FALSE(hold.Holds());
    // The hold outlived its manager. It has to notice that, since releasing must not touch the
    // destroyed object.
    hold.Release();
}

// ---- reading ---------------------------------------------------------------------------

struct ReadCase {
    const char* name;
    // Goes to disk exactly as given, so a case that should get past decoding has to scramble its
    // text itself.
    std::string fileText; // as stored on disk
    bool loads;
    int coins;           // when it loads
    std::string name_;   // when it loads
};

std::string Scrambled(const std::string& json) { return Persistent::StringEncryptionHelper::Encrypt(json); }

class ReadingFiles : public SaveManagerTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(ReadingFiles, LoadsOrCountsAsMissing)
{
    const ReadCase& c = GetParam();
    // The file must be there before Register, which is the call that reads it.
    WriteFile(File, c.fileText);
    manager->Register<Profile>(File, true);
    auto profile = manager->GetInstance<Profile>();
    if (c.loads) {
        ASSERT_NE(profile, nullptr);
        EXPECT_EQ(profile->Coins, c.coins);
        EXPECT_EQ(profile->Name, c.name_);
        EXPECT_EQ(profile->Marks, (std::vector<int>{1, 2})) << "absent members keep constructor values";
        EXPECT_EQ(log().Count(Engine::LogLevel::Error), 0);
        return;
    }
    EXPECT_EQ(profile, nullptr);
    ASSERT_EQ(log().Lines(Engine::LogLevel::Error).size(), 1u);
    EXPECT_EQ(log().Lines(Engine::LogLevel::Error)[0].rfind("[profile.vq] Couldn't parse json save file: ", 0), 0u);
    EXPECT_EQ(FilesStartingWith(std::string(File) + ".unreadable-"), 1) << "kept aside";
    // The bad file was moved, not copied: its own name is free for a fresh record.
    EXPECT_FALSE(Engine::File::Exists(PathOf(File)));
}

// A file that parses overlays its members on a constructed record, so {"Coins": 3} keeps the
// default name. The marker is skipped without being compared: the case with "XYZ" in place of the
// first three characters still loads, while "vq" is too short to hold one. Any failure, down to a
// repeated name in a nested object the record does not even know, rejects the whole file.
INSTANTIATE_TEST_SUITE_P(
    SaveSystem, ReadingFiles,
    ::testing::Values(
        ReadCase{"FewerMembersKeepConstructorValues", Scrambled(R"({"Coins": 3})"), true, 3, "from-constructor"},
        ReadCase{"MarkerIsDroppedUnchecked", "XYZ" + Scrambled(R"({"Name": "kept"})").substr(3), true, 7, "kept"},
        ReadCase{"EmptyObjectIsAConstructorRecord", Scrambled("{}"), true, 7, "from-constructor"},
        ReadCase{"TextThatDoesNotParse", Scrambled(R"({"Coins": )"), false, 0, ""},
        ReadCase{"MemberOfTheWrongType", Scrambled(R"({"Coins": "many"})"), false, 0, ""},
        ReadCase{"UnscrambledJsonIsGarbage", R"({"Coins": 5})", false, 0, ""},
        ReadCase{"ShorterThanTheMarker", "vq", false, 0, ""},
        ReadCase{"EmptyFile", "", false, 0, ""},
        ReadCase{"NotUtf8", std::string("vq_\xff\xfe"), false, 0, ""},
        // Which of the two was meant cannot be known.
        ReadCase{"NameGivenTwice", Scrambled(R"({"Coins": 5, "Coins": 6})"), false, 0, ""},
        ReadCase{"NameGivenTwiceInANestedObject", Scrambled(R"({"Coins": 5, "Later": {"a": 1, "a": 2}})"), false, 0, ""}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

TEST_F(SaveManagerTest, UnreadableFileIsKeptBesideTheFreshOne)
{
    // Starts with the right marker, so it is the text after it that fails.
    const std::string bad = "vq_this is not a save";
    WriteFile(File, bad);
    manager->Register<Profile>(File, true);
    ASSERT_EQ(manager->GetInstance<Profile>(), nullptr);

    ASSERT_EQ(FilesStartingWith(std::string(File) + ".unreadable-"), 1);
    const std::vector<std::string> warnings = log().Lines(Engine::LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    const std::string prefix = "[profile.vq] Unreadable save file kept as: " + PathOf(File) + ".unreadable-";
    ASSERT_EQ(warnings[0].rfind(prefix, 0), 0u) << warnings[0];
    // The end of the name is not known in advance, so the path is cut out of the warning, from
    // where it begins to the end of the line. This needs the path to stay last in that message.
    const std::string asidePath = warnings[0].substr(warnings[0].find(PathOf(File)));
    EXPECT_EQ(Engine::File::ReadAllText(asidePath).Value, bad);

    // The game starts fresh: the new record takes the file's place, the bad one stays beside it.
    manager->UpdateInstance(std::make_shared<Profile>());
    Step();
    EXPECT_EQ(ReadUnscrambled(File), Engine::Json::ToString(Profile{}));
    EXPECT_EQ(Engine::File::ReadAllText(asidePath).Value, bad);
}

// ---- failed writes ---------------------------------------------------------------------

TEST_F(SaveManagerTest, InterruptedWriteKeepsTheOldFileAndTriesAgain)
{
    manager->Register<Profile>(File, true);
    auto profile = std::make_shared<Profile>();
    manager->UpdateInstance(profile);
    Step();
    const std::string before = ReadFile(File);

    profile->Coins = 500;
    {
        // While this object lives, a write fails before the new text takes over the file's name,
        // so the old file has to stay whole.
        Engine::ScopedFailBeforeRename crash;
        manager->ForceSave<Profile>();
        EXPECT_EQ(ReadFile(File), before);
        manager->SetDirty<Profile>();
        Step();
        EXPECT_EQ(ReadFile(File), before);
    }
    EXPECT_EQ(log().Count(Engine::LogLevel::Error), 1) << "the failure is reported once, not every frame";
    log().Clear();
    // Waits a little longer than the first delay, so the retry falls inside the stretch however
    // the frames divide it.
    StepSeconds(WriteBackoff::FirstDelaySeconds + 0.1);
    EXPECT_EQ(Writes(), 1) << "still dirty, so written once the disk works again";
    EXPECT_NE(ReadUnscrambled(File).find("\"Coins\": 500"), std::string::npos);
}

TEST_F(SaveManagerTest, FailedForceSaveIsRetriedAtTheEndOfTheFrame)
{
    manager->Register<Profile>(File, true);
    manager->UpdateInstance(std::make_shared<Profile>());
    // The record handed in just before is still written by this Step. From then on, only the
    // failed forced save can be the reason for a write.
    manager->SetAllowSaving<Profile>(false);
    Step();
    {
        Engine::ScopedFailBeforeRename crash;
        manager->ForceSave<Profile>();
    }
    log().Clear();
    Step();
    // A failed forced save leaves the record marked even though saving is forbidden, but the retry
    // waits out the delay instead of coming with the next frame.
    EXPECT_EQ(Writes(), 0) << "the retry waits a moment";
    StepSeconds(WriteBackoff::FirstDelaySeconds + 0.1);
    EXPECT_EQ(Writes(), 1);
}

TEST_F(SaveManagerTest, FailedWriteHoldsBackTheHoldersAfterItForAFrame)
{
    manager->Register<Profile>(File, true);
    manager->Register<Unregistered>("second.vq", true);
    manager->UpdateInstance(std::make_shared<Profile>());
    manager->UpdateInstance(std::make_shared<Unregistered>());
    {
        Engine::ScopedFailBeforeRename crash;
        Step();
    }
    // The single line is the failed try for the first record; the second was not tried in that
    // frame at all.
    EXPECT_EQ(Writes(), 1) << "the pass stops at the first failure";
    EXPECT_FALSE(Engine::File::Exists(PathOf("second.vq")));
    // The first record is now waiting for its retry, so it no longer stands in the way and the
    // pass reaches the second.
    Step();
    EXPECT_TRUE(Engine::File::Exists(PathOf("second.vq"))) << "the next frame writes the holders after it";
    // That write went through, so the first one did not wait out its back-off either.
    EXPECT_TRUE(Engine::File::Exists(PathOf(File)));
}

// ---- files that cannot be read, files from a newer build ---------------------------------

struct Versioned {
    int Version = 1;
    std::string Name;
};
DETAILER_SERIALIZE(Versioned, Version, Name)

std::optional<std::string> WrittenByNewerBuild(const Versioned& record)
{
    // Nothing in this test calls the function, yet its text turns up in the manager's warning: the
    // manager finds it by the record's type. Version 1 and below give no text and load as usual; 3
    // gives "version 3 is newer".
    if (record.Version <= 1) return std::nullopt;
    return "version " + std::to_string(record.Version) + " is newer";
}

TEST_F(SaveManagerTest, FileThatCannotBeReadIsLeftInPlaceAndNotWrittenOver)
{
    // A folder under the file's name: something is there, but it cannot be read as a file. That
    // says nothing about its content, so it is neither moved aside nor replaced.
    ASSERT_TRUE(Engine::File::CreateDirectory(PathOf(File) + "/in-the-way"));
    manager->Register<Profile>(File, true);
    EXPECT_EQ(manager->GetInstance<Profile>(), nullptr);
    const std::vector<std::string> errors = log().Lines(Engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("[profile.vq] Couldn't read save file: ", 0), 0u) << errors[0];
    EXPECT_NE(errors[0].find("nothing is saved to it"), std::string::npos) << errors[0];
    EXPECT_EQ(FilesStartingWith(std::string(File) + ".unreadable-"), 0) << "not taken for a corrupt file";

    manager->UpdateInstance(std::make_shared<Profile>());
    manager->ForceSave<Profile>();
    // Retries would come after 1 and then 2 more seconds, so five seconds without a write show
    // that none is planned. The forced save was refused as well.
    StepSeconds(5);
    EXPECT_EQ(Writes(), 0);
    EXPECT_EQ(log().Count(Engine::LogLevel::Error), 1) << "said once";
    EXPECT_TRUE(Engine::File::DirectoryExists(PathOf(File) + "/in-the-way")) << "left as it was";
}

TEST_F(SaveManagerTest, FileFromANewerBuildIsCopiedAsideBeforeTheFirstWrite)
{
    // The unknown member shows who wrote the file: this build drops it when it writes, so
    // afterwards only the copy can have it.
    const std::string newer = Scrambled(R"({"Version": 3, "Name": "n", "FromTheFuture": true})");
    WriteFile(File, newer);
    manager->Register<Versioned>(File, true);
    ASSERT_NE(manager->GetInstance<Versioned>(), nullptr);
    EXPECT_EQ(manager->GetInstance<Versioned>()->Version, 3);
    ASSERT_EQ(log().Lines(Engine::LogLevel::Warning).size(), 1u);
    EXPECT_NE(log().Lines(Engine::LogLevel::Warning)[0].find("version 3 is newer"), std::string::npos);
    EXPECT_EQ(FilesStartingWith(std::string(File) + ".newer-"), 0) << "nothing is copied while nothing is written";

    manager->SetDirty<Versioned>();
    Step();
    ASSERT_EQ(FilesStartingWith(std::string(File) + ".newer-"), 1);
    for (const std::string& path : Engine::File::ListFiles(dataPath())) {
        if (path.find(".newer-") != std::string::npos) {
            EXPECT_EQ(Engine::File::ReadAllText(path).Value, newer);
        }
    }
    EXPECT_EQ(ReadUnscrambled(File).find("FromTheFuture"), std::string::npos) << "this build's write";
    // A second write must not make a second copy; by now the file is this build's own, and copying
    // it would keep nothing of the newer one.
    manager->SetDirty<Versioned>();
    Step();
    EXPECT_EQ(FilesStartingWith(std::string(File) + ".newer-"), 1) << "one copy a run";
}

TEST_F(SaveManagerTest, CorruptFilesOfTheSameMomentAreAllKept)
{
    // Holds the time still, so the three files are set aside at the same moment and names taken
    // from the time alone would collide.
    Engine::FixedClock clock;
    for (int i = 0; i < 3; ++i) {
        WriteFile(File, "broken " + std::to_string(i));
        // Registering reads the broken file and moves it away, which frees the name for the next
        // round.
        manager->Register<Profile>(File, false);
    }
    EXPECT_EQ(FilesStartingWith(std::string(File) + ".unreadable-"), 3);
}

// ---- retrying failed writes ------------------------------------------------------------

class FailingWrites : public SaveManagerTest {
protected:
    // A folder where the file should be: every write fails until it is taken away.
    void BlockTheFile() { ASSERT_TRUE(Engine::File::CreateDirectory(PathOf(File) + "/in-the-way")); }
    // Removes the folder with what is inside it, which leaves the name free for a file.
    void UnblockTheFile() { std::filesystem::remove_all(PathOf(File)); }

    // Steps frame by frame until `seconds` have passed, noting when writes were tried.
    void Run(double seconds)
    {
        const double end = world().time().unscaledTime + seconds;
        while (world().time().unscaledTime < end) {
            // Tries are found by comparing the count before and after each frame. Failed ones are
            // logged too, so they are noted as well.
            const int before = Writes();
            Step();
            if (Writes() > before) tries.push_back(world().time().unscaledTime - start);
        }
    }

    // Set by the test just before Run, so that the times in tries count from the first frame of
    // interest.
    double start = 0.0;
    std::vector<double> tries;
};

TEST_F(FailingWrites, RetriesBackOffFromOneSecondToThirtyAndReportOncePerMinute)
{
    manager->Register<Profile>(File, true);
    BlockTheFile();
    manager->UpdateInstance(std::make_shared<Profile>());
    start = world().time().unscaledTime;
    // The tries fall at about 0, 1, 3, 7, 15, 31, 61, 91 and 121 seconds, nine in all; the next
    // would come at 151, after the end of this run.
    Run(125.0);

    // The first try in the first frame, then 1, 2, 4, 8, 16, 30, 30 ... seconds later.
    const std::vector<double> gaps{1, 2, 4, 8, 16, 30, 30, 30};
    ASSERT_EQ(tries.size(), gaps.size() + 1);
    EXPECT_LT(tries[0], 0.05);
    for (std::size_t i = 0; i < gaps.size(); ++i) {
        EXPECT_GE(tries[i + 1] - tries[i], gaps[i] - 0.01) << "try " << i + 1;
        // A retry happens in the first frame after its wait is over, so it may come slightly late
        // but not early.
        EXPECT_LT(tries[i + 1] - tries[i], gaps[i] + 0.05) << "try " << i + 1;
    }
    // The first failure, then one a minute: at 61 s and 121 s.
    const std::vector<std::string> errors = log().Lines(Engine::LogLevel::Error);
    // The tries at 31 and 91 seconds fail too, but less than a minute after the last report, so
    // they add no error.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0].rfind("[profile.vq] Couldn't write save file: ", 0), 0u) << errors[0];

    // Still dirty: once the folder is gone the next try writes it.
    UnblockTheFile();
    log().Clear();
    tries.clear();
    // The longest wait is 30 seconds, so 31 are sure to contain the next try. It succeeds and
    // clears the mark, which is why there is exactly one.
    Run(31.0);
    EXPECT_EQ(tries.size(), 1u);
    EXPECT_EQ(ReadUnscrambled(File), Engine::Json::ToString(Profile{}));
    // The number matches the nine tries noted above, including those that were not reported as
    // errors.
    EXPECT_TRUE(log().Contains("[profile.vq] Saved again after 9 failed writes"));
    log().Clear();
    manager->SetDirty<Profile>();
    Step();
    // The success also ended the waiting, so a new mark is written in its own frame and not 30
    // seconds later.
    EXPECT_EQ(Writes(), 1) << "back to writing at the end of the frame";
}

TEST_F(FailingWrites, AWriteThatGoesThroughEndsTheWait)
{
    manager->Register<Profile>(File, true);
    manager->Register<Unregistered>("other.vq", true);
    BlockTheFile();
    manager->UpdateInstance(std::make_shared<Profile>());
    Step();
    UnblockTheFile();
    // Half of the first one-second wait: the way is clear again, but the manager has not tried
    // since.
    StepSeconds(0.5);
    EXPECT_FALSE(Engine::File::Exists(PathOf(File))) << "waiting out its second";
    manager->UpdateInstance(std::make_shared<Unregistered>());
    // The other record is written, and its success is taken as a sign that the disk works, so the
    // waiting record follows in the same frame.
    Step();
    EXPECT_TRUE(Engine::File::Exists(PathOf("other.vq")));
    EXPECT_TRUE(Engine::File::Exists(PathOf(File))) << "the disk works again: written at once";
}

TEST_F(FailingWrites, QuittingWritesARecordStillWaiting)
{
    manager->Register<Profile>(File, true);
    BlockTheFile();
    auto profile = std::make_shared<Profile>();
    profile->Coins = 99;
    manager->UpdateInstance(profile);
    // This try fails and starts the one-second wait that is still running when the object is
    // switched off.
    Step();
    UnblockTheFile();
    // No frame is stepped after this, so the record must be written during the call itself,
    // without regard to the wait. Otherwise the 99 would be lost on quitting.
    manager->gameObject()->SetActive(false); // as the game's objects are when it quits
    EXPECT_NE(ReadUnscrambled(File).find("\"Coins\": 99"), std::string::npos);
}

} // namespace
} // namespace SaveTests
