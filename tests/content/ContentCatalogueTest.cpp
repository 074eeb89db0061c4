/*
 * Looks up content by address after registering it in the world's asset catalogue. Sprites go
 * through a full load, UI templates are only found, and one panel is built under a canvas to prove
 * that its template works.
 */
#include "content/ContentCatalogue.h"
#include "engine/assets/Assets.h"
#include "engine/ui/Sprite.h"
#include "tests/support/FrameDriver.h"

#include <string>

namespace {

class ContentCatalogueTest : public Engine::Testing::FrameDriver {
protected:
    // Runs once the base is constructed, because world() comes from it, and before a test body
    // asks for an address.
    ContentCatalogueTest() { Content::RegisterContent(Engine::Assets::Of(world()).catalogue()); }
};

TEST_F(ContentCatalogueTest, GeneratedArtLoadsByItsAddress)
{
    auto& assets = Engine::Assets::Of(world());
    for (const std::string address : {"LoadingArt0", "LoadingArt1", "LoadingArt2", "PartnerArt0", "GoldCoin", "PremiumGem"}) {
        auto handle = assets.LoadAsync<Engine::Sprite>(address);
        std::shared_ptr<Engine::Sprite> sprite = handle.WaitForCompletion();
        // Stops the test here on a failed load, since the next lines dereference the sprite.
        ASSERT_NE(sprite, nullptr) << address;
        EXPECT_EQ(sprite->Name, address) << "the address is the picture's own name";
        EXPECT_GT(sprite->size().x, 0.0f) << address;
    }
    // A load could recover from a problem and still return a sprite, so the log is checked too.
    EXPECT_EQ(log().Count(Engine::LogLevel::Error), 0);
}

TEST_F(ContentCatalogueTest, UiTemplatesAreRegisteredUnderTheirAddresses)
{
    const auto& catalogue = Engine::Assets::Of(world()).catalogue();
    for (const char* address : {"LoadingScreen", "ConfirmAppExitPanel", "GenericPayoutPopup"}) {
        const Engine::Template* source = catalogue.FindTemplate(address);
        ASSERT_NE(source, nullptr) << address;
        EXPECT_EQ(source->address, address);
    }
}

TEST_F(ContentCatalogueTest, QuitConfirmationBuildsUnderItsParent)
{
    Engine::GameObject* canvas = Create("Canvas");
    auto handle = Engine::Assets::Of(world()).InstantiateAsync("ConfirmAppExitPanel", canvas->transform());
    Engine::GameObject* panel = handle.WaitForCompletion();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->parent(), canvas);
}

} // namespace
