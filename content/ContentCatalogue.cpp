/*
 * Fills the asset catalogue and the shader library with content defined in code. RegisterContent
 * adds templates under their own addresses, then sprites as functions to be called on load, and
 * finally hands the catalogue to the hub art, garage scene and sound modules for their entries.
 * RegisterShaders does not depend on it and works on a separate library.
 */
#include "content/ContentCatalogue.h"

#include "content/audio/SoundLibrary.h"
#include "content/cars/CarTemplates.h"
#include "content/cars/parts/PartModelTemplates.h"
#include "content/tools/ToolModelTemplates.h"
#include "content/garages/GarageScenes.h"
#include "content/shaders/CarFenderMudShader.h"
#include "content/shaders/CarHardDirtShader.h"
#include "content/shaders/CarFoamShader.h"
#include "content/shaders/CarInteriorShader.h"
#include "content/shaders/CarLightShader.h"
#include "content/shaders/CarMirrorShader.h"
#include "content/shaders/CarPaintShader.h"
#include "content/shaders/CarWheelRimShader.h"
#include "content/shaders/CarWindowShader.h"
#include "content/shaders/UiCarPreviewIconShader.h"
#include "content/shaders/UiGrayscaleShader.h"
#include "content/ui/ConfirmAppExitPanelTemplate.h"
#include "content/ui/HubArt.h"
#include "content/ui/HubPanelTemplates.h"
#include "content/ui/LoadingScreenTemplate.h"
#include "content/ui/RewardPopupTemplates.h"
#include "content/ui/UiArt.h"
#include "detailing/tools/ToolsSkinsRegistry.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/ui/Sprite.h"

#include <memory>
#include <string>
#include <vector>

namespace Content {
void RegisterContent(Engine::AssetCatalogue& catalogue)
{
    // The braced list keeps its temporaries alive until the loop ends, so the reference is valid
    // for each call. The key comes from the template itself, so changing its address changes how
    // it is looked up.
    for (const Engine::Template& source :
         {LoadingScreenTemplate(), ConfirmAppExitPanelTemplate(), GenericPayoutPopupTemplate(), PreviewSceneTemplate()})
        catalogue.AddTemplate(source.address, source);
    for (const Engine::Template& source : Parts::PartModelTemplates())
        catalogue.AddTemplate(source.address, source);
    for (const Engine::Template& source : CarTemplates::All())
        catalogue.AddTemplate(source.address, source);
    // The tool list is built from the skins registry, which is therefore loaded here, at
    // registration.
    for (const Engine::Template& source : Tools::ToolModelTemplates::All(Detailing::Tools::ToolsSkinsRegistry::Load()))
        catalogue.AddTemplate(source.address, source);

    // Drawn when loaded, not at start-up.
    for (const auto* addresses : {&UiArt::LoadingArtAddresses(), &UiArt::PartnerLoadingArtAddresses()})
        for (const std::string& address : *addresses)
            catalogue.AddAsset<Engine::Sprite>(address, [address] { return UiArt::LoadingArt(address); });
    // The functions are passed, not called. They need no captured address, unlike the loading art,
    // whose lambda copies the string so that it does not depend on the loop variable.
    catalogue.AddAsset<Engine::Sprite>("GoldCoin", &UiArt::GoldCoin);
    catalogue.AddAsset<Engine::Sprite>("PremiumGem", &UiArt::PremiumGem);
    HubArt::Register(catalogue);
    RegisterGarageScenes(catalogue);
    Audio::RegisterSounds(catalogue);
}

// Source() is evaluated for each shader during this call, unlike the sprites above, which wait
// until they are loaded.
void RegisterShaders(Engine::ShaderLibrary& shaders)
{
    shaders.Register(CarPaintShader::Source());
    shaders.Register(CarWheelRimShader::Source());
    shaders.Register(CarFoamShader::Source());
    shaders.Register(CarFenderMudShader::Source());
    shaders.Register(CarHardDirtShader::Source());
    shaders.Register(UiCarPreviewIconShader::Source());
    shaders.Register(UiGrayscaleShader::Source());
    shaders.Register(CarInteriorShader::Source());
    shaders.Register(CarLightShader::Source());
    shaders.Register(CarMirrorShader::Source());
    shaders.Register(CarWindowShader::Source());
}

} // namespace Content
