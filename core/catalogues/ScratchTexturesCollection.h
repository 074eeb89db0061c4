#pragma once
// The textures of paint scratches.
#include "core/catalogues/AAssetRegistry.h"
#include "engine/render/Texture2D.h"

#include <memory>

namespace Core::Catalogues {

class ScratchTexturesCollection : public AAssetRegistry<std::shared_ptr<Engine::Texture2D>> {
public:
    using AAssetRegistry::AAssetRegistry;
};

} // namespace Core::Catalogues
