#pragma once
// Generated art of the content catalogues: pictograms for the job stages and activities, the
// tools and the tuning categories, and the scratch and seat-damage textures.
#include "car/tuning/ECarPartCategory.h"
#include "core/catalogues/EActivityIcon.h"
#include "core/catalogues/EToolIcon.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Sprite.h"

#include <memory>
#include <vector>

namespace Content::CatalogueArt {

std::shared_ptr<Engine::Sprite> ActivityIcon(Core::Catalogues::EActivityIcon icon);
std::shared_ptr<Engine::Sprite> ToolIcon(Core::Catalogues::EToolIcon icon);
std::shared_ptr<Engine::Sprite> CarPartCategoryIcon(::Cars::Tuning::ECarPartCategory category);
// Scratch marks in the alpha channel (white, 256 x 256), a few variants.
std::vector<std::shared_ptr<Engine::Texture2D>> ScratchTextures();
// Stains and wear in the alpha channel (128 x 128), a few variants.
std::vector<std::shared_ptr<Engine::Texture2D>> SeatDamageTextures();

} // namespace Content::CatalogueArt
