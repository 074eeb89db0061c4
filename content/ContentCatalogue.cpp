#include "content/ContentCatalogue.h"

#include "content/ui/ConfirmAppExitPanelTemplate.h"
#include "content/ui/LoadingScreenTemplate.h"
#include "content/ui/RewardPopupTemplates.h"
#include "content/ui/UiArt.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/ui/Sprite.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace Content {
namespace {

using Sprites = std::vector<std::shared_ptr<Engine::Sprite>>;

// Each picture of a generated set under its own name. Drawn when loaded, not at start-up.
void AddSpriteSet(Engine::AssetCatalogue& catalogue, const std::vector<std::string>& addresses, Sprites (*make)())
{
    for (std::size_t index = 0; index < addresses.size(); ++index)
        catalogue.AddAsset<Engine::Sprite>(addresses[index], [make, index]() -> std::shared_ptr<Engine::Sprite> {
            Sprites set = make();
            return index < set.size() ? set[index] : nullptr;
        });
}

} // namespace

void RegisterContent(Engine::AssetCatalogue& catalogue)
{
    for (const Engine::Template& source :
         {LoadingScreenTemplate(), ConfirmAppExitPanelTemplate(), GenericPayoutPopupTemplate()})
        catalogue.AddTemplate(source.address, source);

    AddSpriteSet(catalogue, {"LoadingArt0", "LoadingArt1", "LoadingArt2"}, &UiArt::LoadingArts);
    AddSpriteSet(catalogue, {"PartnerArt0"}, &UiArt::PartnerLoadingArts);
    catalogue.AddAsset<Engine::Sprite>("GoldCoin", &UiArt::GoldCoin);
    catalogue.AddAsset<Engine::Sprite>("PremiumGem", &UiArt::PremiumGem);
}

} // namespace Content
