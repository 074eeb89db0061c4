// Boots the whole game on hand-made saves that a damaged disk or a curious player could leave
// behind. Whatever the file holds, the game starts, says what it repaired or why it could not
// use the file, and the last good save is never lost.
#include "core/installers/GameComposition.h"
#include "core/save/GameState.h"
#include "core/save/IPersistentManager.h"
#include "core/save/InitialSaveDataProvider.h"
#include "core/save/SaveDataValidationUtil.h"
#include "core/save/StringEncryptionHelper.h"
#include "engine/io/Device.h"
#include "engine/io/File.h"
#include "engine/serialize/Json.h"
#include "services/consent/VQJ_Usercentrics_Manager.h"
#include "tests/support/FrameDriver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace SaveTests {
namespace {

using Engine::Json::Value;
using Persistent::GameState;

// The installer reads the game's save under this name, so a case planted under another one would
// just boot a new game.
constexpr const char* SaveFile = "clutch.vq";

// What became of the file on disk.
enum class Outcome {
    Repaired, // read, put back in range and kept in place
    SetAside, // read and found corrupt: moved aside, a new game started
    CopiedAside, // from a newer build: a copy kept aside before this build wrote it
    LeftAlone, // could not be read: still there as it was, nothing written over it
};

// One way of preparing the file is used per case: plant if it is set, otherwise text if it is not
// empty, otherwise edit on a played save. A case with neither plant nor text must give an edit,
// since calling an empty std::function throws.
struct HostileCase {
    const char* name;
    // Changes a good, played save; or, when text is set, the file holds that text instead.
    std::function<void(Value&)> edit;
    // Matched as part of a line at any log level. An empty text would match the first entry and
    // check nothing.
    std::string logged;            // a line holding this is logged
    Outcome outcome;
    // For a Repaired case this also runs on the record read back from disk, so it has to hold for
    // both.
    std::function<void(const GameState&)> check = {}; // on the game's live save after the boot
    std::string text = {};
    std::function<void(const std::string& path)> plant = {}; // puts something other than a file there
};

// A player some way in: the tutorial done, a garage, a current job, a parked car.
Value PlayedSave()
{
    // Validation comes first because it is what guarantees that the sub-states reached through
    // pointers below exist.
    std::shared_ptr<GameState> state = Persistent::InitialSaveDataProvider().Get();
    Persistent::SaveDataValidationUtil::Validate(*state);
    state->TutorialState->CurrentStep = 1000; // past the last step: completed
    // The Repaired branch looks for this garage afterwards, as proof that the played progress
    // survived the repair.
    state->Garages->OwnedGarages->push_back({"garage_gaming", 1});
    // Neither amount equals the starting 100 and 50, so a check on the wallet can tell this save
    // from a new game.
    state->Wallet = {1234, 56};
    state->CurrentJob->IsActive = true;
    state->CurrentJob->RewardGold = 40;
    return Engine::Json::ToJson(*state);
}

// Uses the game's own scrambling, so a planted file gets past decoding and the boot has to deal
// with what the JSON says.
std::string Scramble(const std::string& json) { return Persistent::StringEncryptionHelper::Encrypt(json); }

class HostileSaveBoot : public Engine::Testing::FrameDriver, public ::testing::WithParamInterface<HostileCase> {
protected:
    // The consent manager's class-wide state outlives a single test, so it is reset before the
    // boot and again afterwards; otherwise one case would start with what the previous one left.
    HostileSaveBoot() { Services::Consent::VQJ_Usercentrics_Manager::ResetClassState(); }
    ~HostileSaveBoot() override
    {
        Services::Consent::VQJ_Usercentrics_Manager::ResetClassState();
        Engine::Device::ResetToDefaults();
    }

    std::string PathOf(const std::string& file) const { return dataPath() + "/" + file; }
    std::vector<std::string> FilesStartingWith(const std::string& prefix) const
    {
        std::vector<std::string> found;
        // ListFiles gives full paths, so the prefix is turned into one too. rfind with position 0
        // can match only at the start, which makes it a "starts with" test.
        for (const std::string& path : Engine::File::ListFiles(dataPath()))
            if (path.rfind(PathOf(prefix), 0) == 0) found.push_back(path);
        return found;
    }
    bool Logged(const std::string& text)
    {
        for (const Engine::LogEntry& entry : log().Entries())
            if (entry.text.find(text) != std::string::npos) return true;
        return false;
    }

    // Built together with the fixture but not booted yet, which leaves the test time to put its
    // file in place before Boot.
    std::optional<Core::Installers::GameComposition> game{std::in_place, world()};
};

TEST_P(HostileSaveBoot, BootsLogsAndKeepsTheLastGoodSave)
{
    const HostileCase& c = GetParam();
    const std::string path = PathOf(SaveFile);
    // Keeps the exact text put on disk for comparing with the file moved or copied aside. It stays
    // empty when plant is used, so SetAside and CopiedAside need a case with text or edit.
    std::string planted;
    if (c.plant) {
        c.plant(path);
    } else {
        std::string json = c.text;
        if (json.empty()) {
            Value save = PlayedSave();
            c.edit(save);
            json = Engine::Json::ToString(save);
        }
        planted = Scramble(json);
        ASSERT_TRUE(Engine::File::WriteAllTextAtomic(path, planted).Ok);
    }

    game->Boot();
    // Boot only sets things going; the main container appears some frames later and serves as the
    // sign that the game is up.
    ASSERT_TRUE(RunUntil([&] { return game->mainContainer() != nullptr; }, 120)) << "the game boots";
    Step(3);
    auto* persistent = game->projectContainer().Resolve<Persistent::IPersistentManager>();
    std::shared_ptr<GameState> live = persistent->GetInstance<GameState>();
    ASSERT_NE(live, nullptr) << "the game runs on a save, repaired or new";
    EXPECT_TRUE(Logged(c.logged)) << "expected a line with: " << c.logged;
    if (c.check) c.check(*live);
    // Gives the game time to write before the folder is looked at. The copy of a newer build's
    // file, for one, is made only when this build first writes.
    StepSeconds(1.0);

    const std::vector<std::string> unreadable = FilesStartingWith(std::string(SaveFile) + ".unreadable-");
    const std::vector<std::string> newer = FilesStartingWith(std::string(SaveFile) + ".newer-");
    switch (c.outcome) {
    case Outcome::Repaired: {
        EXPECT_TRUE(unreadable.empty());
        EXPECT_TRUE(newer.empty());
        // Written back repaired, and the played progress with it.
        GameState reread;
        std::string error;
        // When decoding fails, value_or turns the result into an empty text, which does not parse,
        // so the test ends on this assertion instead of reading a missing value.
        ASSERT_TRUE(Engine::Json::TryParse(Persistent::StringEncryptionHelper::Decrypt(*Engine::File::ReadAllText(path)).value_or(""),
                                           reread, error))
            << error;
        EXPECT_EQ(reread.TutorialState->CurrentStep, live->TutorialState->CurrentStep);
        ASSERT_TRUE(reread.Garages && reread.Garages->OwnedGarages && !reread.Garages->OwnedGarages->empty());
        EXPECT_EQ(reread.Garages->OwnedGarages->front().GarageId, "garage_gaming");
        // The same check on the reread record catches a repair that was made in memory but never
        // reached the disk.
        if (c.check) c.check(reread);
        break;
    }
    case Outcome::SetAside:
        // Exactly one file set aside, asserted because the next line takes element 0.
        ASSERT_EQ(unreadable.size(), 1u);
        EXPECT_EQ(Engine::File::ReadAllText(unreadable[0]).Value, planted) << "kept as it was";
        EXPECT_EQ(live->Wallet.Gold, Persistent::InitialSaveDataProvider::StartingGold) << "a new game";
        break;
    case Outcome::CopiedAside:
        ASSERT_EQ(newer.size(), 1u);
        EXPECT_EQ(Engine::File::ReadAllText(newer[0]).Value, planted) << "the newer build's file as it was";
        EXPECT_TRUE(unreadable.empty());
        break;
    case Outcome::LeftAlone:
        EXPECT_TRUE(unreadable.empty());
        // EntryExists answers for anything under the name, be it a folder or a link that leads
        // nowhere, while Exists stays false as long as no ordinary file is there. Together they
        // show the obstacle is still in place.
        EXPECT_TRUE(Engine::File::EntryExists(path));
        EXPECT_FALSE(Engine::File::Exists(path)) << "nothing was written in its place";
        break;
    }
}

// Walks down by member name and puts the value at the end of the path. A name that is not there
// yet is added, which FutureVersion uses for "SomethingNewer"; a misspelt path therefore adds a
// stray member and leaves the real one untouched. Names reach object members only, so cases about
// list entries replace the whole list with parsed JSON.
void Set(Value& save, std::initializer_list<const char*> path, Value value)
{
    Value* at = &save;
    for (const char* name : path) at = &(*at)[name];
    *at = std::move(value);
}

// Most cases push one value out of its range and expect a line naming the field by its path. The
// later ones concern the file itself: a repeated name, a newer version, a folder under the file's
// name, and a link pointing at itself, which can never be resolved. The name of a case becomes
// part of the test name, so it must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    SaveData, HostileSaveBoot,
    ::testing::Values(
        HostileCase{"HugeParkingUpgrades", [](Value& s) { Set(s, {"Parking", "Upgrades"}, 100000000); },
                    "Parking.Upgrades", Outcome::Repaired,
                    [](const GameState& g) {
                        // 100000000 is brought down to 3, the top of the range, and -1 in a later
                        // case up to 0.
                        EXPECT_EQ(g.Parking->Upgrades, 3);
                        // A slot list of 4 or fewer shows that the huge count was not turned into
                        // that many slots.
                        EXPECT_LE(g.Parking->Slots->size(), 4u);
                    }},
        HostileCase{"LargestIntParkingUpgrades", [](Value& s) { Set(s, {"Parking", "Upgrades"}, 2147483647); },
                    "Parking.Upgrades", Outcome::Repaired, [](const GameState& g) { EXPECT_EQ(g.Parking->Upgrades, 3); }},
        HostileCase{"NegativeParkingUpgrades", [](Value& s) { Set(s, {"Parking", "Upgrades"}, -1); }, "Parking.Upgrades",
                    Outcome::Repaired, [](const GameState& g) { EXPECT_EQ(g.Parking->Upgrades, 0); }},
        HostileCase{"NegativeGold", [](Value& s) { Set(s, {"Wallet", "Gold"}, -5); }, "Wallet.Gold", Outcome::Repaired,
                    [](const GameState& g) {
                        // Only the damaged member is reset: -5 becomes 0, while the 56 from
                        // PlayedSave stays.
                        EXPECT_EQ(g.Wallet.Gold, 0);
                        EXPECT_EQ(g.Wallet.Premium, 56) << "a value in range is kept";
                    }},
        HostileCase{"NegativePremium", [](Value& s) { Set(s, {"Wallet", "Premium"}, -1); }, "Wallet.Premium",
                    Outcome::Repaired, [](const GameState& g) { EXPECT_EQ(g.Wallet.Premium, 0); }},
        HostileCase{"LevelBelowOne", [](Value& s) { Set(s, {"LevelSaveData", "Level"}, -1); }, "LevelSaveData.Level",
                    Outcome::Repaired, [](const GameState& g) { EXPECT_EQ(g.LevelSaveData.Level, 1); }},
        HostileCase{"NegativeExperience", [](Value& s) { Set(s, {"LevelSaveData", "Experience"}, -100); },
                    "LevelSaveData.Experience", Outcome::Repaired,
                    [](const GameState& g) { EXPECT_EQ(g.LevelSaveData.Experience, 0); }},
        HostileCase{"NegativePackCount", [](Value& s) { Set(s, {"PartsPacks", "RarePacksCount"}, -3); },
                    "PartsPacks.RarePacksCount", Outcome::Repaired,
                    [](const GameState& g) { EXPECT_EQ(g.PartsPacks->RarePacksCount, 0); }},
        HostileCase{"SelectedGarageOutsideTheList", [](Value& s) { Set(s, {"Garages", "SelectedGarageIndex"}, -1); },
                    "Garages.SelectedGarageIndex", Outcome::Repaired,
                    [](const GameState& g) { EXPECT_EQ(g.Garages->SelectedGarageIndex, 0); }},
        HostileCase{"GarageLevelPastTheCatalogue",
                    [](Value& s) { Set(s, {"Garages", "OwnedGarages"}, Value::parse(R"([{"GarageId": "garage_gaming", "Level": 99}])")); },
                    "Garages.OwnedGarages[0].Level", Outcome::Repaired,
                    [](const GameState& g) { EXPECT_LT(g.Garages->OwnedGarages->front().Level, 99); }},
        HostileCase{"UnknownToolSet",
                    [](Value& s) {
                        // Entry 0 is good and entry 1 names a set that does not exist. Only entry
                        // 1 goes, and the log gives its index in the list as it was read.
                        Set(s, {"Tools", "ToolsSets"}, Value::parse(R"([{"ToolsSet": 0, "Level": 0}, {"ToolsSet": 99, "Level": 0}])"));
                    },
                    "Tools.ToolsSets[1] removed", Outcome::Repaired,
                    [](const GameState& g) { EXPECT_EQ(g.Tools.ToolsSets.size(), 1u); }},
        HostileCase{"ToolTierPastTheSettings",
                    [](Value& s) { Set(s, {"Tools", "ToolsSets"}, Value::parse(R"([{"ToolsSet": 0, "Level": 99}])")); },
                    "Tools.ToolsSets[0].Level", Outcome::Repaired,
                    [](const GameState& g) { EXPECT_LT(g.Tools.ToolsSets.front().Level, 99); }},
        HostileCase{"JobPriceTypeOutsideItsType", [](Value& s) { Set(s, {"CurrentJob", "PriceType"}, -7); },
                    "CurrentJob.PriceType", Outcome::Repaired,
                    [](const GameState& g) {
                        // A value outside the enum falls back to Gold, and the reward of 40 that
                        // goes with the job is untouched.
                        EXPECT_EQ(g.CurrentJob->PriceType, Career::EJobPriceType::Gold);
                        EXPECT_EQ(g.CurrentJob->RewardGold, 40);
                    }},
        HostileCase{"HintOutsideItsType",
                    [](Value& s) { Set(s, {"DetailingTutorialState", "CompletedTutorials"}, Value::parse("[3, 99, 3]")); },
                    "DetailingTutorialState.CompletedTutorials", Outcome::Repaired,
                    [](const GameState& g) {
                        // From [3, 99, 3] the unknown 99 is dropped and the second 3 goes as a
                        // duplicate, leaving the single hint with value 3.
                        EXPECT_EQ(g.DetailingTutorialState->CompletedTutorials,
                                  (std::vector<Tutorial::ETutorial>{Tutorial::ETutorial::CarMirrorsCloth}));
                    }},
        HostileCase{"NegativePartAmount",
                    [](Value& s) {
                        // A negative amount removes the whole entry, unlike a negative pack count,
                        // which is raised to 0. Item "b" stays.
                        Set(s, {"CarPartsInventory", "Items"}, Value::parse(R"([{"ItemId": "a", "Amount": -2}, {"ItemId": "b", "Amount": 2}])"));
                    },
                    "CarPartsInventory.Items[0] removed", Outcome::Repaired,
                    [](const GameState& g) { EXPECT_EQ(g.CarPartsInventory->Items->size(), 1u); }},
        HostileCase{"DuplicateVersion", {}, "is given twice", Outcome::SetAside, {},
                    R"({"SaveDataVersion": 8, "SaveDataVersion": 1, "Wallet": {"Gold": 7, "Premium": 0}})"},
        HostileCase{"FutureVersion",
                    [](Value& s) {
                        // One past the 8 that a new save of this build carries.
                        Set(s, {"SaveDataVersion"}, 9);
                        // This build does not know the member and would lose it on writing, so
                        // only the copy set aside can still hold it.
                        Set(s, {"SomethingNewer"}, "kept in the copy");
                    },
                    "newer than this build", Outcome::CopiedAside,
                    [](const GameState& g) {
                        // The version is not lowered to this build's own; the record is played on
                        // with its 9.
                        EXPECT_EQ(g.SaveDataVersion, 9);
                        EXPECT_EQ(g.Wallet.Gold, 1234) << "played on";
                    }},
        HostileCase{"FolderInTheWay", {}, "Couldn't read save file", Outcome::LeftAlone, {}, {},
                    [](const std::string& path) { std::filesystem::create_directories(path + "/inside"); }},
        HostileCase{"LinkThatCannotBeFollowed", {}, "Couldn't read save file", Outcome::LeftAlone, {}, {},
                    [](const std::string& path) { std::filesystem::create_symlink(path, path); }}),
    [](const ::testing::TestParamInfo<HostileCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace SaveTests
