/*
 * Covers which tool skins a player owns, which are marked new, which is selected for each kind of
 * tool, and how the chosen skin becomes a model. The fixture joins a skins manager to an in-memory
 * save, a jobs system and a signal bus, and records the signals it sends. Tests prepare the saved
 * state or call the manager, then compare its answers with that state and the recorded signals. A
 * last test, outside the fixture, loads the shipped registry and checks that its data is complete.
 */
#include "detailing/tools/ToolsSkinsManager.h"

#include "career/jobs/GameJob.h"
#include "career/garages/GaragesCollection.h"
#include "career/jobs/GameJobsSystem.h"
#include "core/signals/GameSignals.h"
#include "detailing/tools/ADetailingToolVisuals.h"
#include "detailing/tools/ToolSkinsRewards.h"
#include "detailing/tools/ToolsSkinsRegistry.h"
#include "detailing/tools/ToolsSkinsState.h"
#include "engine/assets/Assets.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Random.h"
#include "engine/di/Template.h"
#include "engine/signals/SignalBus.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/MemoryPersistentManager.h"

#include <gtest/gtest.h>

namespace {

using namespace Detailing::Tools;
using Core::Signals::ToolSkinSelected;
using Core::Signals::ToolSkinsBundleUnlockedSignal;
using Core::Signals::ToolSkinUnlockedSignal;

ToolSkinDefinition Skin(std::string id, EDetailingTool tool, EToolSkinBundle bundle, int price = 100)
{
    ToolSkinDefinition skin;
    // The id is moved into the skin first, so the asset address below must be built from skin.Id
    // and not from the emptied parameter.
    skin.Id = std::move(id);
    skin.Tool = tool;
    skin.Bundle = bundle;
    skin.VisualsAsset = "test/" + skin.Id;
    skin.Price = {Career::ECurrencyType::Gold, price};
    return skin;
}

// A default skin for every kind, two standard brushes, a partner brush and foam gun, a special
// cloth; the partner pack has no lamp.
ToolsSkinsRegistry::Settings TestSkins()
{
    ToolsSkinsRegistry::Settings settings;
    for (int i = 0; i < DetailingToolCount; ++i) {
        const auto tool = static_cast<EDetailingTool>(i);
        settings.Skins.push_back(Skin("default_" + ToString(tool), tool, EToolSkinBundle::UnlockedByDefault));
        settings.DefaultSkins.push_back("default_" + ToString(tool));
    }
    // These are the only two Standard skins, and their prices of 300 and 900 lie on either side of
    // the limit of 501 used by the rewards test.
    settings.Skins.push_back(Skin("brush_red", EDetailingTool::Brush, EToolSkinBundle::Standard, 300));
    settings.Skins.push_back(Skin("brush_gold", EDetailingTool::Brush, EToolSkinBundle::Standard, 900));
    settings.Skins.push_back(Skin("partner_brush", EDetailingTool::Brush, EToolSkinBundle::Vexmor));
    settings.Skins.push_back(Skin("partner_foam", EDetailingTool::FoamGun, EToolSkinBundle::Vexmor));
    settings.Skins.push_back(Skin("special_cloth", EDetailingTool::Cloth, EToolSkinBundle::SpecialPack));
    settings.Skins.push_back(Skin("space_lamp", EDetailingTool::Lamp, EToolSkinBundle::SpaceSkinSet));
    settings.VexmorPackSkins = {"partner_brush", "partner_foam"};
    return settings;
}

class ToolsSkinsManagerTest : public Engine::Testing::FrameDriver {
protected:
    // Signals are declared and subscribed before the manager exists, so nothing it sends is
    // missed. Initialize is left to each test, because some must write the saved state first and
    // others need a player who owns nothing yet.
    ToolsSkinsManagerTest()
    {
        bus.DeclareSignal<ToolSkinSelected>();
        bus.DeclareSignal<ToolSkinUnlockedSignal>();
        bus.DeclareSignal<ToolSkinsBundleUnlockedSignal>();
        bus.Subscribe<ToolSkinSelected>([this](const ToolSkinSelected& s) { selected.push_back(s.SkinId); });
        bus.Subscribe<ToolSkinUnlockedSignal>([this](const ToolSkinUnlockedSignal& s) { unlocked.push_back(s.SkinId); });
        bus.Subscribe<ToolSkinsBundleUnlockedSignal>(
            [this](const ToolSkinsBundleUnlockedSignal& s) { bundles.push_back(s.Bundle); });
        Career::GameJobsSystem::Collaborators collaborators;
        collaborators.Persistent = &persistent;
        jobs.Construct(collaborators);
        skins = Create("ToolsSkins")->AddComponent<ToolsSkinsManager>();
        skins->Construct(persistent, &jobs, registry, bus);
    }

    // Creates the skins part of the save on first use, so a test can write to it before the
    // manager has run. The reference points into the live save, not to a copy.
    ToolsSkinsState& State()
    {
        auto& skinsState = persistent.State->ToolsSkins;
        if (!skinsState) skinsState = std::make_shared<ToolsSkinsState>();
        return *skinsState;
    }

    // The partner look depends on the current job being active and overriding the garage with the
    // partner's; clearing IsActive alone is enough to end it.
    void StartPartnerJob()
    {
        auto job = std::make_shared<Career::GameJob>();
        job->IsActive = true;
        job->OverrideGarage = true;
        job->OverrideGarageId = "garage_vexmor";
        persistent.State->CurrentJob = job;
    }

    Engine::Testing::MemoryPersistentManager persistent;
    Engine::SignalBus bus;
    Career::GameJobsSystem jobs;
    ToolsSkinsRegistry registry{TestSkins()};
    ToolsSkinsManager* skins = nullptr;
    std::vector<std::string> selected;
    std::vector<std::string> unlocked;
    std::vector<EToolSkinBundle> bundles;
};

TEST_F(ToolsSkinsManagerTest, FirstStartOwnsDefaultsWithoutMarksAndBundleSkinsMarkedNew)
{
    skins->Initialize();
    for (int i = 0; i < DetailingToolCount; ++i) {
        const auto tool = static_cast<EDetailingTool>(i);
        EXPECT_TRUE(skins->IsSkinUnlocked("default_" + ToString(tool)));
        EXPECT_FALSE(skins->ShouldShowIndicatorForSkin("default_" + ToString(tool)));
        EXPECT_EQ(skins->GetSelectedId(tool), "default_" + ToString(tool));
    }
    // The order is that of the registry. Defaults are owned without a mark, while the partner and
    // special skins come owned and marked new.
    EXPECT_EQ(State().NewSkinsIds, (std::vector<std::string>{"partner_brush", "partner_foam", "special_cloth"}));
    // Owning a bundle is not owning its skins: Standard counts as unlocked below, yet its
    // brush_red is still locked.
    EXPECT_FALSE(skins->IsSkinUnlocked("brush_red"));
    EXPECT_FALSE(skins->IsSkinUnlocked("space_lamp"));
    for (auto bundle : {EToolSkinBundle::Standard, EToolSkinBundle::UnlockedByDefault, EToolSkinBundle::Vexmor,
                        EToolSkinBundle::SpecialPack})
        EXPECT_TRUE(skins->IsBundleUnlocked(bundle)) << ToString(bundle);
    EXPECT_FALSE(skins->IsBundleUnlocked(EToolSkinBundle::SpaceSkinSet));

    // The first Initialize has already sent its bundle signals; they are dropped so that the
    // second start can be counted alone. It sends four again, one for each open bundle, but does
    // not bring back the mark that Select removed.
    bundles.clear();
    skins->Select("partner_brush");
    skins->Initialize();
    EXPECT_EQ(State().NewSkinsIds, (std::vector<std::string>{"partner_foam", "special_cloth"}));
    EXPECT_EQ(bundles.size(), 4u);
    EXPECT_EQ(skins->GetSelectedId(EDetailingTool::Brush), "partner_brush");
}

TEST_F(ToolsSkinsManagerTest, SelectionOfARemovedSkinFallsBackToTheDefault)
{
    // Written before Initialize, as if loaded from a save. An id the registry does not know gives
    // way to the default of its kind, while the known cloth id is kept.
    State().SelectedBrush = "brush_from_an_old_version";
    State().SelectedCloth = "special_cloth";
    skins->Initialize();
    EXPECT_EQ(skins->GetSelectedId(EDetailingTool::Brush), "default_Brush");
    EXPECT_EQ(skins->GetSelectedId(EDetailingTool::Cloth), "special_cloth");
}

TEST_F(ToolsSkinsManagerTest, SelectClearsTheNewMarkOfThatSkinOnly)
{
    skins->Initialize();
    ASSERT_TRUE(skins->IsThereAnyNewSkinUnlocked(EDetailingTool::Brush));
    skins->Select("partner_brush");
    EXPECT_FALSE(skins->IsThereAnyNewSkinUnlocked(EDetailingTool::Brush));
    EXPECT_TRUE(skins->IsThereAnyNewSkinUnlocked(EDetailingTool::FoamGun));
    EXPECT_TRUE(skins->IsThereAnyNewSkinUnlocked());
    EXPECT_EQ(selected, (std::vector<std::string>{"partner_brush"}));
    EXPECT_EQ(skins->GetSkinDefinition(EDetailingTool::Brush)->Id, "partner_brush");

    // An unknown id is logged and sends no signal, so the list of selections stays at one.
    skins->Select("no_such_skin");
    EXPECT_TRUE(log().Contains("Couldn't select skin, id: no_such_skin"));
    EXPECT_EQ(selected.size(), 1u);
}

TEST_F(ToolsSkinsManagerTest, NewIdsTheRegistryLacksArePassedOver)
{
    // The question without a kind only asks whether marks exist, so it says yes. The question for
    // a kind has to look the id up, finds no skin, and says no for each kind.
    State().NewSkinsIds = {"gone"};
    EXPECT_TRUE(skins->IsThereAnyNewSkinUnlocked());
    for (int i = 0; i < DetailingToolCount; ++i)
        EXPECT_FALSE(skins->IsThereAnyNewSkinUnlocked(static_cast<EDetailingTool>(i)));
}

TEST_F(ToolsSkinsManagerTest, UnlockMarksNewAndSignalsEvenWhenOwned)
{
    skins->Unlock("brush_red");
    // The second unlock adds no duplicate to either list but still sends its signal, hence two
    // signals for one owned skin.
    skins->Unlock("brush_red");
    EXPECT_EQ(State().UnlockedSkins, (std::vector<std::string>{"brush_red"}));
    EXPECT_EQ(State().NewSkinsIds, (std::vector<std::string>{"brush_red"}));
    EXPECT_EQ(unlocked.size(), 2u);

    skins->Unlock("nothing");
    EXPECT_TRUE(log().Contains("Tool skin with given id doesn't exists: nothing"));
    EXPECT_EQ(unlocked.size(), 2u);
}

TEST_F(ToolsSkinsManagerTest, BundleUnlockOwnsEverySkinOfTheBundle)
{
    // Opens the bundle without giving its skins. UnlockBundle below also gives the lamp and marks
    // it new. Each call sends one bundle signal, and neither sends a signal for a single skin.
    skins->UnlockBundleOnly(EToolSkinBundle::SpaceSkinSet);
    EXPECT_TRUE(skins->IsBundleUnlocked(EToolSkinBundle::SpaceSkinSet));
    EXPECT_FALSE(skins->IsSkinUnlocked("space_lamp"));
    skins->UnlockBundle(EToolSkinBundle::SpaceSkinSet, true);
    EXPECT_TRUE(skins->IsSkinUnlocked("space_lamp"));
    EXPECT_TRUE(skins->ShouldShowIndicatorForSkin("space_lamp"));
    EXPECT_EQ(bundles, (std::vector<EToolSkinBundle>{EToolSkinBundle::SpaceSkinSet, EToolSkinBundle::SpaceSkinSet}));
    EXPECT_TRUE(unlocked.empty());
}

TEST_F(ToolsSkinsManagerTest, RandomSkinIsALockedStandardOneUntilAllAreOwned)
{
    // A fixed seed makes the draws repeatable. Two draws must use up the two locked Standard skins
    // without repeating one; the names are sorted since their order does not matter.
    Engine::Random::InitState(7);
    std::vector<std::string> drawn;
    for (int i = 0; i < 2; ++i) {
        const ToolSkinDefinition* skin = skins->UnlockRandom();
        ASSERT_NE(skin, nullptr);
        EXPECT_EQ(skin->Bundle, EToolSkinBundle::Standard);
        drawn.push_back(skin->Id);
    }
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, (std::vector<std::string>{"brush_gold", "brush_red"}));

    const auto owned = State().UnlockedSkins;
    // With no locked Standard skin left, the draw still returns one that is already owned, and the
    // owned list does not grow.
    const ToolSkinDefinition* again = skins->UnlockRandom();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Bundle, EToolSkinBundle::Standard);
    EXPECT_EQ(State().UnlockedSkins, owned);
}

TEST_F(ToolsSkinsManagerTest, RewardsDrawFromLockedStandardSkinsWithinThePriceAndUnlockThem)
{
    ToolSkinsRewards rewards(*skins);
    // Only locked Standard skins up to the price count: 300 fits within 501, 900 does not, and the
    // cheaper partner and default skins are left out by their bundle. Once brush_red is owned the
    // list is empty.
    EXPECT_EQ(rewards.RandomDrawCandidates(501), (std::vector<std::string>{"brush_red"}));
    rewards.Unlock("brush_red");
    EXPECT_TRUE(skins->IsSkinUnlocked("brush_red"));
    EXPECT_TRUE(rewards.RandomDrawCandidates(501).empty());
    // This draw has no price limit, so it reaches brush_gold at 900, the last locked Standard
    // skin.
    rewards.UnlockRandom();
    EXPECT_TRUE(skins->IsSkinUnlocked("brush_gold"));
}

TEST_F(ToolsSkinsManagerTest, PartnerJobShowsPartnerSkinsAndTheDefaultForKindsThePackLacks)
{
    skins->Initialize();
    skins->Select("brush_red");
    // From here the partner pack decides the look and the player's own choice is passed over. The
    // pack has a brush, but no lamp, so the lamp falls back to the default with a warning.
    StartPartnerJob();
    EXPECT_EQ(skins->GetSkinDefinition(EDetailingTool::Brush)->Id, "partner_brush");
    const ToolSkinDefinition* lamp = skins->GetSkinDefinition(EDetailingTool::Lamp);
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->Id, "default_Lamp");
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Warning, "The partner tool skins pack has no skin for Lamp, using the default skin"));

    // The selection itself was not touched by the job, so brush_red is back as soon as the job is
    // no longer active.
    persistent.State->CurrentJob->IsActive = false;
    EXPECT_EQ(skins->GetSkinDefinition(EDetailingTool::Brush)->Id, "brush_red");
}

TEST_F(ToolsSkinsManagerTest, GetBuildsTheModelAtOnceAsAChild)
{
    auto& catalogue = Engine::Assets::Of(world()).catalogue();
    // The address is the one the Skin helper builds, "test/" plus the id, so default_Brush finds
    // this template.
    catalogue.AddTemplate("test/default_Brush", Engine::Template([](Engine::Transform* parent) {
        auto* go = Engine::GameObject::Create("Brush", parent);
        go->AddComponent<ADetailingToolVisuals>();
        return go;
    }));
    // This model has no ADetailingToolVisuals, and Get must throw for it instead of returning
    // null.
    catalogue.AddTemplate("test/default_Cloth", Engine::Template([](Engine::Transform* parent) {
        return Engine::GameObject::Create("Bare", parent);
    }));
    skins->Initialize();
    ADetailingToolVisuals* brush = skins->Get(EDetailingTool::Brush);
    ASSERT_NE(brush, nullptr);
    EXPECT_EQ(brush->transform()->parent(), skins->transform());
    EXPECT_EQ(brush->SkinDefinition()->Id, "default_Brush");
    EXPECT_THROW(skins->Get(EDetailingTool::Cloth), Engine::NullReferenceException);

    // Release takes effect by the end of the next step, and the Ref can still be asked after the
    // model is destroyed.
    Engine::Ref<Engine::GameObject> model(brush->gameObject());
    skins->Release(brush);
    Step();
    EXPECT_FALSE(model);
}

} // namespace

namespace {

TEST(ShippedToolsSkinsTest, EveryKindHasADefaultAndTwoLooksAndTheGaragesSkinsExist)
{
    const ToolsSkinsRegistry shipped = ToolsSkinsRegistry::Load();
    for (int i = 0; i < DetailingToolCount; ++i) {
        const auto tool = static_cast<EDetailingTool>(i);
        // ASSERT and not EXPECT: a kind without a default ends the test here, so the foam gun's
        // default can be dereferenced at the end without a null check.
        ASSERT_NE(shipped.DefaultSkins().FirstOf(tool), nullptr) << ToString(tool);
        const auto looks = std::count_if(shipped.Values().begin(), shipped.Values().end(),
                                         [&](const ToolSkinDefinition& s) { return s.Tool == tool; });
        EXPECT_GE(looks, 2) << ToString(tool);
    }
    EXPECT_NE(shipped.VexmorPackSkins().FirstOf(EDetailingTool::Brush), nullptr);
    for (const Career::GarageInfo& garage : Career::GaragesCollection::Load().Garages) {
        // An empty id means the garage brings no skin of its own; any other id must exist in the
        // registry.
        if (!garage.ToolSkinId.empty()) {
            EXPECT_NE(shipped.TryGet(garage.ToolSkinId), nullptr) << garage.ToolSkinId;
        }
    }
    ASSERT_NE(shipped.DefaultSkins().FirstOf(EDetailingTool::FoamGun)->FoamSkin, std::nullopt);
}

} // namespace
