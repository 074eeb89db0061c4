/*
 * Picks the pixel counter by what the current world's renderer can do, then binds it and the two
 * calculators as single instances. The choice is made once, when InstallBindings runs, so the
 * world and its render system must exist by then for the read-back counter to be chosen.
 */
#include "car/coverage/TextureRatioCalculatorsInstaller.h"

#include "car/coverage/CarPaintableMaskRatioCalculator.h"
#include "car/coverage/DefaultTextureAsyncPixelsCalculator.h"
#include "car/coverage/GpuReadbackTextureAsyncPixelsCalculator.h"
#include "car/coverage/MasksRatioOnScreenCalculator.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/di/BindingBuilder.h"
#include "engine/di/DiContainer.h"
#include "engine/render/RenderSystem.h"

namespace Cars::Coverage {

TextureRatioCalculatorsInstaller::TextureRatioCalculatorsInstaller(Engine::Template defaultOnScreenCalculator,
                                                                   Engine::Template carPaintableMaskRatioCalculator)
    : _defaultOnScreenCalculator(std::move(defaultOnScreenCalculator)),
      _carPaintableMaskRatioCalculator(std::move(carPaintableMaskRatioCalculator))
{
}

bool TextureRatioCalculatorsInstaller::DeviceSupportsAsyncReadback()
{
    Engine::World* world = Engine::World::Current();
    // A missing world or render system counts as no support, which leads to the default counter.
    const auto* render = world != nullptr ? world->GetSystem<Engine::RenderSystem>() : nullptr;
    return render != nullptr && render->renderer().SupportsAsyncReadback();
}

void TextureRatioCalculatorsInstaller::InstallBindings(Engine::DiContainer& container)
{
    if (DeviceSupportsAsyncReadback()) {
        container.Bind<ITextureAsyncPixelsCalculator>().To<GpuReadbackTextureAsyncPixelsCalculator>().AsSingle();
        Engine::Log::Info("Using gpu texture pixels calculator");
    } else {
        container.Bind<ITextureAsyncPixelsCalculator>().To<DefaultTextureAsyncPixelsCalculator>().AsSingle();
        Engine::Log::Info("Using default texture pixels calculator");
    }
    // Bound under its interface, which is what CarExteriorBody resolves; the mask ratio calculator
    // below is bound and resolved under its own class.
    container.Bind<IMasksRatioOnScreenCalculator>()
        .To<MasksRatioOnScreenCalculator>()
        .FromTemplate(_defaultOnScreenCalculator)
        .AsSingle();
    container.Bind<CarPaintableMaskRatioCalculator>().FromTemplate(_carPaintableMaskRatioCalculator).AsSingle();
}

} // namespace Cars::Coverage
