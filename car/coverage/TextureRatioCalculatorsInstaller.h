#pragma once
// Binds the pixel counter both coverage calculators share (the read-back one where the renderer
// reads textures back asynchronously, the sliced CPU one otherwise) and the two calculators,
// each made from its template on first use.
#include "engine/di/IInstaller.h"
#include "engine/di/Template.h"

namespace Cars::Coverage {

class TextureRatioCalculatorsInstaller : public Engine::IInstaller {
public:
    TextureRatioCalculatorsInstaller(Engine::Template defaultOnScreenCalculator,
                                     Engine::Template carPaintableMaskRatioCalculator);

    void InstallBindings(Engine::DiContainer& container) override;

private:
    static bool DeviceSupportsAsyncReadback();

    Engine::Template _defaultOnScreenCalculator;
    Engine::Template _carPaintableMaskRatioCalculator;
};

} // namespace Cars::Coverage
