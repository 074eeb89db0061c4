/*
 * Tests the content catalogues from the stored id up to the drawn pictures. Assets carry a GUID
 * that registries use for look-up, next to look-up by position and random choice. The icon
 * catalogues take a drawing function and ask it for a picture by enum value, so the tests pass in
 * small functions that name their sprites after the value. The last test runs the real drawing
 * code and inspects its textures.
 */
#include "content/ui/CatalogueArt.h"
#include "core/catalogues/AAssetRegistry.h"
#include "core/catalogues/AAssetRegistryGuid.h"
#include "core/catalogues/ActivityIcons.h"
#include "core/catalogues/CarPartCategoryIcons.h"
#include "core/catalogues/MaterialSettings.h"
#include "core/catalogues/ToolsIcons.h"
#include "engine/core/Exceptions.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using namespace Core::Catalogues;

// The name carries the enum value into the sprite, so a test can tell which picture a look-up
// returned.
std::shared_ptr<Engine::Sprite> Named(const std::string& name)
{
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->Name = name;
    return sprite;
}

TEST(GuidAsset, TextOfTheStoredBytesOrZeros)
{
    MaterialSettings preset;
    EXPECT_EQ(preset.GuidString(), "00000000-0000-0000-0000-000000000000");
    EXPECT_EQ(preset.BaseColor, Engine::Color(1, 1, 1, 1));
    EXPECT_FLOAT_EQ(preset.Metallic, 0.0f);
    EXPECT_FLOAT_EQ(preset.Smoothness, 0.5f);
    // The first three groups are stored low byte first and the last eight bytes in reading order:
    // 33 22 11 00 reads as 00112233 and 55 44 as 4455, while 88 99 stays 8899.
    preset.SetGuidBytes({0x33, 0x22, 0x11, 0x00, 0x55, 0x44, 0x77, 0x66, 0x88, 0x99, 0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff});
    EXPECT_EQ(preset.GuidString(), "00112233-4455-6677-8899-aabbccddeeff");
    const std::string before = preset.GuidString();
    // An id is made only when none is set, so calling this again is harmless to references that
    // already use the id.
    preset.EnsureGuid();
    EXPECT_EQ(preset.GuidString(), before) << "an id never changes once given";
    MaterialSettings fresh;
    fresh.EnsureGuid();
    EXPECT_NE(fresh.GuidString(), "00000000-0000-0000-0000-000000000000");
}

TEST(AAssetRegistryGuid, LooksUpByPositionAndById)
{
    auto a = std::make_shared<MaterialSettings>();
    auto b = std::make_shared<MaterialSettings>();
    a->EnsureGuid();
    b->EnsureGuid();
    const AAssetRegistryGuid<MaterialSettings> registry({a, b});
    EXPECT_EQ(registry.Count(), 2);
    EXPECT_EQ(registry.Get(1), b);
    // The valid positions are 0 and 1, so a position equal to the count throws.
    EXPECT_THROW(registry.Get(2), Engine::ArgumentOutOfRangeException);
    EXPECT_EQ(registry.Get(b->Guid()), b);
    EXPECT_EQ(registry.Get(a->GuidString()), a);
    // A well-formed id that is not registered gives null, while text that is no GUID throws.
    EXPECT_EQ(registry.Get(Engine::Guid::NewGuid()), nullptr);
    EXPECT_ANY_THROW(registry.Get(std::string_view("not a guid")));
    EXPECT_EQ(AAssetRegistryGuid<MaterialSettings>().GetRandom(), nullptr);
}

TEST(AAssetRegistry, RandomCoversTheItemsAndEmptyGivesNull)
{
    const AAssetRegistry<std::shared_ptr<Engine::Sprite>> registry({Named("a"), Named("b")});
    std::set<std::string> seen;
    // With two items and 50 draws, missing one of them by chance is practically impossible.
    for (int i = 0; i < 50; ++i)
        seen.insert(registry.GetRandom()->Name);
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_EQ(AAssetRegistry<std::shared_ptr<Engine::Sprite>>().GetRandom(), nullptr);
}

TEST(IconAssets, StagesShowTheirActivityAndOutOfRangeValuesAreRefused)
{
    int drawn = 0;
    const ActivityIcons activities([&](EActivityIcon icon) {
        ++drawn;
        // Photo stands for a picture that cannot be drawn; the look-up must pass the null on
        // instead of throwing.
        return icon == EActivityIcon::Photo ? nullptr : Named("activity" + std::to_string(static_cast<int>(icon)));
    });
    // The stage leads to the same icon value, and the stored sprite is handed out both times, so
    // the pointers are equal.
    EXPECT_EQ(activities.Get(Career::EGameJobStage::InteriorVacuum), activities.Get(EActivityIcon::VacuumCleaner));
    EXPECT_EQ(activities.Get(Career::EGameJobStage::Tuning)->Name, "activity17");
    EXPECT_EQ(activities.Get(EActivityIcon::Photo), nullptr);
    // This stage has no activity icon, so the look-up fails before anything is drawn.
    EXPECT_THROW(activities.Get(Career::EGameJobStage::PrepareForSell), Engine::KeyNotFoundException);
    // The three are VacuumCleaner, Tuning and Photo; the second request for VacuumCleaner draws
    // nothing.
    EXPECT_EQ(drawn, 3) << "each picture is drawn once, when first asked for";

    const ToolsIcons tools([](EToolIcon icon) { return Named("tool" + std::to_string(static_cast<int>(icon))); });
    EXPECT_EQ(tools.Get(EToolIcon::WindowHammer)->Name, "tool12");
    // 13 is one past WindowHammer at 12. Tools answer null here, unlike the categories below,
    // which throw for their first value out of range.
    EXPECT_EQ(tools.Get(static_cast<EToolIcon>(13)), nullptr);

    const CarPartCategoryIcons categories([](Cars::Tuning::ECarPartCategory c) { return Named(std::to_string(static_cast<int>(c))); });
    EXPECT_EQ(categories.Get(Cars::Tuning::ECarPartCategory::SteeringWheels)->Name, "10");
    EXPECT_THROW(categories.Get(static_cast<Cars::Tuning::ECarPartCategory>(11)), Engine::ArgumentOutOfRangeException);
}

TEST(CatalogueArt, EveryIconIsDrawnAndTheTexturesHaveMarks)
{
    std::set<const Engine::Texture*> textures;
    for (int i = 0; i < 19; ++i) {
        auto sprite = Content::CatalogueArt::ActivityIcon(static_cast<EActivityIcon>(i));
        ASSERT_NE(sprite, nullptr) << i;
        textures.insert(sprite->Texture.get());
    }
    for (int i = 0; i < 13; ++i)
        ASSERT_NE(Content::CatalogueArt::ToolIcon(static_cast<EToolIcon>(i)), nullptr) << i;
    for (int i = 0; i < 11; ++i)
        ASSERT_NE(Content::CatalogueArt::CarPartCategoryIcon(static_cast<Cars::Tuning::ECarPartCategory>(i)), nullptr) << i;
    // Textures are compared by address, so 19 entries mean that no two activity icons share one.
    EXPECT_EQ(textures.size(), 19u);

    for (const auto& texture : Content::CatalogueArt::ScratchTextures()) {
        int marked = 0;
        for (int y = 0; y < texture->height(); ++y)
            for (int x = 0; x < texture->width(); ++x)
                marked += texture->GetPixel32(x, y).a > 64 ? 1 : 0;
        EXPECT_GT(marked, 0) << texture->name();
        EXPECT_LT(marked, texture->width() * texture->height() / 4) << "scratches are thin marks";
    }
    EXPECT_FALSE(Content::CatalogueArt::SeatDamageTextures().empty());
}

} // namespace
