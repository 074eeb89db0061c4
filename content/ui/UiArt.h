#pragma once
// Generated art for the UI templates (no artist made any yet).
#include "engine/ui/Sprite.h"

#include <memory>
#include <vector>

namespace Content::UiArt {

// Loading pictures: a garage-coloured sky with a car silhouette; partner ones in its colours.
std::vector<std::shared_ptr<Engine::Sprite>> LoadingArts();
std::vector<std::shared_ptr<Engine::Sprite>> PartnerLoadingArts();
std::shared_ptr<Engine::Sprite> GoldCoin();
std::shared_ptr<Engine::Sprite> PremiumGem();
std::shared_ptr<Engine::Sprite> LikesHeart();
std::shared_ptr<Engine::Sprite> ExpStar();
std::shared_ptr<Engine::Sprite> PlusSign();
// Parts packs by rarity: a box in the rarity's colour.
std::shared_ptr<Engine::Sprite> Pack(int rarity);

} // namespace Content::UiArt
