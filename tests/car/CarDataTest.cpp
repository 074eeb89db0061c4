/*
 * Checks the data side of cars and their tuning parts: the default values, the catalogues, the
 * filtering of parts by car, the validation report and the rule that finds an element's centre.
 * Most tests build small catalogues from the Part and Car helpers, call one operation and compare
 * the result or the captured log text. Localization and the random generator are shared state, so
 * tests reset or seed them before relying on them. The shipped car catalogue is also loaded and
 * checked for models and translated names. The framing test at the end needs real game objects and
 * runs on the frame driver.
 */
#include "car/CarInfo.h"
#include "car/elements/CarElementCameraTargetUtils.h"
#include "car/elements/CarExteriorRatioInfo.h"
#include "car/elements/ICarElementCameraTarget.h"
#include "car/tuning/CarPartCategoryUtils.h"
#include "car/tuning/CarPartsCollection.h"
#include "car/tuning/CarPartsInstaller.h"
#include "car/tuning/CareerCarPartsCatalogue.h"
#include "car/tuning/ECarPartAssetTypeUtils.h"
#include "core/catalogues/CarsCollection.h"
#include "core/localization/LocalizationSystem.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "tests/support/FrameDriver.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace {

using Cars::CarInfo;
using Cars::ERarity;
using namespace Cars::Tuning;

// Builds a part that has one unmirrored Single asset with a reference set, so it passes validation
// unless a test breaks it. An empty target means the part fits any car.
CarPartDescription Part(std::string id, ECarPartCategory category, std::string target = {}, int stars = 1)
{
    CarPartDescription part;
    part.PartId = std::move(id);
    part.Category = category;
    part.TargetCarId = std::move(target);
    part.Stars = stars;
    // The reference is built from part.PartId because id has already been moved from.
    // Part("hood_any", ...) gets the asset "model_hood_any".
    part.Assets = {{ECarPartAssetType::Single, false, "model_" + part.PartId}};
    return part;
}

CarInfo Car(std::string id, int tier)
{
    CarInfo car;
    car.Id = std::move(id);
    car.Tier = tier;
    return car;
}

// Keeps the order of the parts, so comparing the result with a list checks the order as well as
// the content.
std::vector<std::string> Ids(const std::vector<const CarPartDescription*>& parts)
{
    std::vector<std::string> ids;
    for (const auto* part : parts)
        ids.push_back(part->PartId);
    return ids;
}

TEST(CarInfo, DefaultsAndExcludedCategories)
{
    CarInfo car;
    EXPECT_EQ(car.Stars, 1);
    EXPECT_EQ(car.Tier, 1);
    EXPECT_EQ(car.CarDealerPrice, 1000);
    EXPECT_EQ(car.Rarity, ERarity::Common);
    for (ECarPartCategory category : CarPartCategoryUtils::All())
        EXPECT_TRUE(car.AllowCarPartCategory(category));

    // A category listed twice must act as if it were listed once, and must not affect the others.
    car.CarPartCategoriesToExclude = {ECarPartCategory::Spoilers, ECarPartCategory::Spoilers};
    EXPECT_FALSE(car.AllowCarPartCategory(ECarPartCategory::Spoilers));
    EXPECT_TRUE(car.AllowCarPartCategory(ECarPartCategory::Hood));
}

TEST(CarInfo, NameComesFromTheLocalizationTableWhateverIsAuthored)
{
    Localization::LocalizationSystem::Reset();
    CarInfo car;
    car.Id = "no_such_car";
    car.AuthoredCarName = "Authored";
    // Both sides go through the same lookup, so the test holds although the id belongs to no real
    // car. What matters is that the authored name is not used as a fallback.
    EXPECT_EQ(car.CarName(), Localization::LocalizationSystem::Get("car_no_such_car"));
    EXPECT_EQ(car.CarName().find("Authored"), std::string::npos);
}

TEST(CarsCollection, ShippedCarsHaveModelsAndNamesInEveryLanguage)
{
    Engine::LogCapture log;
    Localization::LocalizationSystem::Reset();
    const auto catalogue = Core::Catalogues::CarsCollection::Load();
    ASSERT_GE(catalogue.Values().size(), 4u);
    // Sets are gathered and compared for equality below, so each tier from 1 to 3 and each of the
    // three rarities must occur at least once, and no other may. A new tier or rarity in the
    // shipped data needs this test changed.
    std::set<int> tiers;
    std::set<ERarity> rarities;
    for (const CarInfo& car : catalogue.Values()) {
        tiers.insert(car.Tier);
        rarities.insert(car.Rarity);
        EXPECT_FALSE(car.CarAsset.empty()) << car.Id;
        for (const std::string& language : Localization::LocalizationSystem::LanguagesNames()) {
            const std::string name = Localization::LocalizationSystem::Get("car_" + car.Id, language);
            // A text that starts with "[" counts as a missing translation here, just like an empty
            // one.
            EXPECT_FALSE(name.empty() || name.starts_with("[")) << car.Id << " in " << language;
        }
    }
    EXPECT_EQ(tiers, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(rarities, (std::set<ERarity>{ERarity::Common, ERarity::Rare, ERarity::Legendary}));
    // Loading the catalogue and looking up the names must not log a single error.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
}

TEST(CarsCollection, RandomizeStatsByTierAndSummary)
{
    Core::Catalogues::CarsCollection cars({{Car("a", 1), Car("b", 2), Car("c", 3)}});
    // The fixed seed makes the draws repeatable. Tier 1 is expected to give exact values, while
    // tiers 2 and 3 are checked against ranges.
    Engine::Random::InitState(7);
    cars.RandomizeStats();
    EXPECT_EQ(cars.Get("a")->Stars, 5);
    EXPECT_EQ(cars.Get("a")->CarDealerPrice, 500);
    EXPECT_GE(cars.Get("b")->Stars, 20);
    EXPECT_LE(cars.Get("b")->Stars, 25);
    EXPECT_GE(cars.Get("c")->CarDealerPrice, 2000);
    EXPECT_LE(cars.Get("c")->CarDealerPrice, 2399);

    Engine::LogCapture log;
    cars.PrintSummary();
    // The whole summary is one log entry, with a line for each car, a count by rarity and a total.
    // Car "a" shows 5 stars because its stats were randomized above.
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_NE(log.Entries()[0].text.find("<color=white>a</color> : Common : TIER 1 : <color=yellow>STARS 5</color>"),
              std::string::npos);
    EXPECT_NE(log.Entries()[0].text.find("Common: 3 cars"), std::string::npos);
    EXPECT_NE(log.Entries()[0].text.find("TOTAL: 3"), std::string::npos);

    // Tiers 1 to 3 have stat rules. Tier 4 must throw and not fall back to one of them.
    Core::Catalogues::CarsCollection wrong({{Car("x", 4)}});
    EXPECT_THROW(wrong.RandomizeStats(), Engine::ArgumentOutOfRangeException);
}

TEST(CarPartsCollection, GetPartsFollowsTheCarAndItsExcludedCategories)
{
    const CarPartsCollection parts({Part("spoiler_sedan", ECarPartCategory::Spoilers, "sedan"),
                                    Part("hood_any", ECarPartCategory::Hood),
                                    Part("hood_other", ECarPartCategory::Hood, "other"),
                                    Part("spoiler_any", ECarPartCategory::Spoilers)});
    CarInfo sedan;
    sedan.Id = "sedan";
    // The result keeps catalogue order. Parts aimed at this car and parts with no target are kept,
    // and hood_other is dropped because its target is another car.
    EXPECT_EQ(Ids(parts.GetParts(sedan)), (std::vector<std::string>{"spoiler_sedan", "hood_any", "spoiler_any"}));
    sedan.CarPartCategoriesToExclude = {ECarPartCategory::Spoilers};
    // An exclusion outranks the target: even spoiler_sedan, made for this very car, goes along
    // with spoiler_any.
    EXPECT_EQ(Ids(parts.GetParts(sedan)), (std::vector<std::string>{"hood_any"}));
}

TEST(CarPartsCollection, LookupsAreOrdinalAndRandomCoversTheCatalogue)
{
    const CarPartsCollection parts({Part("spoiler_01", ECarPartCategory::Spoilers, {}, 3), Part("hood_01", ECarPartCategory::Hood)});
    // Ids are compared with case, so a capital S finds nothing and the lookup returns null.
    EXPECT_EQ(parts.Get("Spoiler_01"), nullptr);
    ASSERT_NE(parts.Get("spoiler_01"), nullptr);
    EXPECT_EQ(parts.Get("spoiler_01")->PremiumPrice(), 30);
    EXPECT_EQ(parts.Get("spoiler_01")->ToString(), "[part](spoiler_01;Spoilers)");
    // An empty catalogue has nothing to draw, so the result is null and callers must check for it.
    EXPECT_EQ(CarPartsCollection().Random(), nullptr);
    std::set<std::string> drawn;
    // With two parts drawn evenly, the chance that 100 draws miss one of them is 2 in 2^100, so
    // the test needs no seed.
    for (int i = 0; i < 100; ++i)
        drawn.insert(parts.Random()->PartId);
    EXPECT_EQ(drawn.size(), 2u);
}

TEST(CarPartDescription, DefaultsAndAssetLookup)
{
    CarPartDescription part;
    EXPECT_EQ(part.Stars, 1);
    // A new part already holds one asset entry, so code that adds entries must replace the list or
    // take this one into account.
    ASSERT_EQ(part.Assets.size(), 1u);
    // Left occurs twice on purpose: the lookup returns the first match, "l". A type that is not in
    // the list gives null.
    part.Assets = {{ECarPartAssetType::Left, false, "l"}, {ECarPartAssetType::Right, true, ""}, {ECarPartAssetType::Left, false, "l2"}};
    EXPECT_EQ(part.GetAssetInfo(ECarPartAssetType::Left)->AssetReference, "l");
    EXPECT_TRUE(part.GetAssetInfo(ECarPartAssetType::Right)->MirrorOpposite);
    EXPECT_EQ(part.GetAssetInfo(ECarPartAssetType::Single), nullptr);
}

TEST(CarPartUtils, OppositesAndLocalizationKeys)
{
    struct Row {
        ECarPartAssetType Type;
        ECarPartAssetType Opposite;
        bool HasOpposite;
    };
    // Single is its own opposite but reports that it has none. Callers must therefore ask
    // HasOpposite, because GetOpposite alone does not tell the two cases apart.
    for (const Row& row : {Row{ECarPartAssetType::Single, ECarPartAssetType::Single, false},
                           Row{ECarPartAssetType::Left, ECarPartAssetType::Right, true},
                           Row{ECarPartAssetType::Right, ECarPartAssetType::Left, true},
                           Row{ECarPartAssetType::Left1, ECarPartAssetType::Right1, true},
                           Row{ECarPartAssetType::Right1, ECarPartAssetType::Left1, true}}) {
        EXPECT_EQ(ECarPartAssetTypeUtils::GetOpposite(row.Type), row.Opposite);
        EXPECT_EQ(ECarPartAssetTypeUtils::HasOpposite(row.Type), row.HasOpposite);
    }
    EXPECT_THROW(ECarPartAssetTypeUtils::GetOpposite(static_cast<ECarPartAssetType>(5)), Engine::ArgumentOutOfRangeException);

    EXPECT_EQ(CarPartCategoryUtils::ToLocalizationKey(ECarPartCategory::HeadLights), "tuning_part_category_headlights");
    // The keys follow no single rule for splitting words: HeadLights becomes "headlights", but
    // RearViewMirrors becomes "rearview_mirrors". A key generated from the enum name would miss
    // one of them.
    EXPECT_EQ(CarPartCategoryUtils::ToLocalizationKey(ECarPartCategory::RearViewMirrors),
              "tuning_part_category_rearview_mirrors");
    // The categories run from 0 to 10, so 11 is the first value outside them.
    EXPECT_THROW(CarPartCategoryUtils::ToLocalizationKey(static_cast<ECarPartCategory>(11)),
                 Engine::ArgumentOutOfRangeException);
    ASSERT_EQ(CarPartCategoryUtils::All().size(), 11u);
    // Each category's number equals its place in the list, so reordering the enum or the list
    // alone breaks this.
    for (std::size_t i = 0; i < CarPartCategoryUtils::All().size(); ++i)
        EXPECT_EQ(static_cast<std::size_t>(CarPartCategoryUtils::All()[i]), i);

    // Every category has its name in every language.
    Localization::LocalizationSystem::Reset();
    for (ECarPartCategory category : CarPartCategoryUtils::All())
        for (const std::string& language : Localization::LocalizationSystem::LanguagesNames())
            EXPECT_FALSE(Localization::LocalizationSystem::Get(CarPartCategoryUtils::ToLocalizationKey(category), language)
                             .starts_with("["))
                << CarPartCategoryUtils::ToLocalizationKey(category) << " in " << language;
}

// The installer binds the parts once, and the career side resolves its own interface over the same
// data. Its entries carry the category as a plain int and keep the order of the list, so mirror_x
// is at index 1.
TEST(CarPartsInstaller, BindsOneCatalogueThatTheCareerReadsToo)
{
    CarPartsInstaller installer({Part("hood_any", ECarPartCategory::Hood), Part("mirror_x", ECarPartCategory::Mirrors, "x", 4)});
    Engine::DiContainer container;
    container.Install(installer);
    container.Start();
    auto* collection = container.Resolve<CarPartsCollection>();
    auto* career = container.Resolve<Career::ICarPartsCatalogue>();
    ASSERT_EQ(career->AllParts().size(), 2u);
    EXPECT_EQ(career->AllParts()[1].PartId, "mirror_x");
    EXPECT_EQ(career->AllParts()[1].Category, static_cast<int>(ECarPartCategory::Mirrors));
    EXPECT_EQ(career->AllParts()[1].Stars, 4);
    EXPECT_EQ(career->Find("mirror_x")->TargetCarId, "x");
    EXPECT_FALSE(career->Find("nothing").has_value());
    // The lookup returns a pointer into the collection's own list and not to a copy, so the
    // pointer must not outlive the collection.
    EXPECT_EQ(collection->Get("hood_any"), &collection->All()[0]);
}

// Each part below breaks one rule, and the two "dup" parts break the rule on unique ids. The
// validator must go on after the first problem, because every finding is expected in one report.
TEST(CarPartsInstaller, ValidationReportsEachKindOfBrokenEntry)
{
    CarPartDescription noAssets = Part("empty", ECarPartCategory::Hood);
    noAssets.Assets.clear();
    // Here the asset entry exists but its reference is empty. That is reported apart from a part
    // with no entries at all.
    CarPartDescription nullAsset = Part("null", ECarPartCategory::Hood);
    nullAsset.Assets[0].AssetReference.clear();
    CarPartDescription singleMirrored = Part("single_m", ECarPartCategory::Mirrors);
    singleMirrored.Assets = {{ECarPartAssetType::Single, true, ""}};
    // Right asks to mirror its opposite, but the part has no Left entry to mirror.
    CarPartDescription noOpposite = Part("no_opposite", ECarPartCategory::Mirrors);
    noOpposite.Assets = {{ECarPartAssetType::Right, true, ""}};
    // Each side asks to mirror the other, so neither would be the source, even though both have
    // references. The report names Left for this part.
    CarPartDescription bothMirrored = Part("both", ECarPartCategory::Mirrors);
    bothMirrored.Assets = {{ECarPartAssetType::Left, true, "l"}, {ECarPartAssetType::Right, true, "r"}};

    // Left mirrors Right, and Right exists but has no reference. The message names Right, the side
    // that lacks the asset, and not the side that asked.
    CarPartDescription oppositeWithoutKey = Part("no_key", ECarPartCategory::Mirrors);
    oppositeWithoutKey.Assets = {{ECarPartAssetType::Left, true, ""}, {ECarPartAssetType::Right, false, ""}};

    Engine::LogCapture log;
    // Two parts share the id "dup" and the report counts 1 duplicate: it counts the repeated
    // entry, not both holders of the id.
    CarPartsInstaller broken({Part("dup", ECarPartCategory::Hood), Part("dup", ECarPartCategory::Hood), noAssets, nullAsset,
                              singleMirrored, noOpposite, bothMirrored, oppositeWithoutKey});
    EXPECT_FALSE(broken.ValidateParts());
    ASSERT_EQ(log.Entries().size(), 1u);
    const std::string& report = log.Entries()[0].text;
    EXPECT_TRUE(report.starts_with("[<color=red>ERROR</color>]--- Car Parts Validation Summary ---"));
    for (const char* line : {"Found <color=white>1</color> duplicates", "  - dup\n", "Found car parts without assets: \n  - empty",
                             "Found car parts with null assets: \n  - null",
                             "  - single_m: Single cannot be set to mirrored asset, there is no opposite for given asset type.",
                             "  - no_opposite: cannot find mirrored asset for asset type: Right",
                             "  - no_key: cannot be mirrored Right has not asset reference set.",
                             "  - both:Left cannot be mirrored because opposite asset has also checked mirror opposite"})
        EXPECT_NE(report.find(line), std::string::npos) << line;

    Engine::LogCapture clean;
    CarPartDescription mirrored = Part("mirror_pair", ECarPartCategory::Mirrors);
    // The valid form of a pair: Left holds the reference, and Right may leave its own empty
    // because it is marked as mirrored.
    mirrored.Assets = {{ECarPartAssetType::Left, false, "m"}, {ECarPartAssetType::Right, true, ""}};
    EXPECT_TRUE(CarPartsInstaller({Part("a", ECarPartCategory::Hood), mirrored}).ValidateParts());
    EXPECT_NE(clean.Entries().at(0).text.find("<color=green>Mirrored assets are fine</color>"), std::string::npos);
}

TEST(CarPartsInstaller, SummaryCountsByCarAndRarity)
{
    CarPartDescription rare = Part("r", ECarPartCategory::Hood, "sedan");
    rare.Rarity = ERarity::Rare;
    Engine::LogCapture log;
    CarPartsInstaller({Part("a", ECarPartCategory::Hood, "sedan"), rare, Part("b", ECarPartCategory::Hood)}).PrintSummary();
    // Parts "a" and "r" belong to the sedan, which gives 2. Part "b" has no target, so its line
    // starts with an empty id and the space before "has". By rarity, "a" and "b" make 2 Common and
    // "r" makes 1 Rare.
    EXPECT_EQ(log.Entries().at(0).text,
              "Summary: \nCount by car id: \nsedan has 2 parts.\n has 1 parts.\n\n2 Common parts.\n1 Rare parts.\n");
}

TEST(CarExteriorRatioInfo, TextNamesTheFieldsInOrder)
{
    EXPECT_EQ((Cars::CarElements::CarExteriorRatioInfo{0.5f, 3, 2}.ToString()),
              "(Ratio: 0.5, TotalContributors: 3, ActiveContributors: 2)");
}

// A camera target with settable transform, renderer and centre offset. The two pointers are not
// owned and may be null. GetWorldCenter returns zero, since the test calls the default rule
// directly and passes this object as its input.
class Target final : public Cars::CarElements::ICarElementCameraTarget {
public:
    Engine::Transform* Own = nullptr;
    Engine::MeshRenderer* Renderer = nullptr;
    Engine::Vector3 Offset;

    Engine::Transform* Transform() const override { return Own; }
    Engine::MeshRenderer* MeshRenderer() const override { return Renderer; }
    Engine::Vector3 CameraOffset() const override { return {}; }
    Engine::Vector3 CenterOffset() const override { return Offset; }
    float CameraRollAngle() const override { return 0.0f; }
    Engine::Vector3 GetWorldCenter() const override { return {}; }
};

using CarElementFraming = Engine::Testing::FrameDriver;

TEST_F(CarElementFraming, DefaultRuleUsesBoundsAndTheRotatedOffset)
{
    auto* go = Create("element");
    go->transform()->SetPosition({1, 2, 3});
    go->transform()->SetRotation(Engine::Quaternion::Euler(0, 90, 0));
    Target target;
    target.Own = go->transform();
    target.Offset = {0, 0, 1};
    // Without a renderer there are no bounds, so the rule returns the bare position and leaves the
    // offset out. Had the offset been applied, x would be 2.
    EXPECT_EQ(Cars::CarElements::CarElementCameraTargetUtils::GetWorldCenterDefault(target), Engine::Vector3(1, 2, 3));

    go->AddComponent<Engine::MeshFilter>()->SetMesh(Engine::PrimitiveMeshes::Cube(1.0f));
    target.Renderer = go->AddComponent<Engine::MeshRenderer>();
    // The cube's bounds are centred on the element at (1, 2, 3). The offset (0, 0, 1), turned 90
    // degrees about Y, becomes (1, 0, 0), and the sum is (2, 2, 3). The tolerance absorbs the
    // rounding of the rotation.
    const Engine::Vector3 center = Cars::CarElements::CarElementCameraTargetUtils::GetWorldCenterDefault(target);
    // The offset forward turns to +X with the element.
    EXPECT_NEAR(center.x, 2.0f, 1e-4f);
    EXPECT_NEAR(center.y, 2.0f, 1e-4f);
    EXPECT_NEAR(center.z, 3.0f, 1e-4f);
}

} // namespace
