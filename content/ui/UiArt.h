#pragma once
// Generated art for the UI templates (no artist made any yet).
#include "engine/ui/Sprite.h"

#include <memory>
#include <string>
#include <vector>

namespace Content::UiArt {

// Loading pictures by address: a garage-coloured sky with a car silhouette; partner ones in
// its colours. LoadingArt draws the one picture asked for (null for an unknown address).
const std::vector<std::string>& LoadingArtAddresses();
const std::vector<std::string>& PartnerLoadingArtAddresses();
std::shared_ptr<Engine::Sprite> LoadingArt(const std::string& address);
std::shared_ptr<Engine::Sprite> GoldCoin();
std::shared_ptr<Engine::Sprite> PremiumGem();
std::shared_ptr<Engine::Sprite> LikesHeart();
std::shared_ptr<Engine::Sprite> ExpStar();
std::shared_ptr<Engine::Sprite> PlusSign();
// Parts packs by rarity: a box in the rarity's colour.
std::shared_ptr<Engine::Sprite> Pack(int rarity);

} // namespace Content::UiArt
