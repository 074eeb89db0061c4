#pragma once
// Generated art of the hub screens: the one palette, rounded panel shapes, the inline text
// icons of labels, the world map picture, pins, garage and lock icons, customer portraits and
// the two layers of every car's preview icon.
#include "engine/assets/AssetCatalogue.h"
#include "engine/core/Color.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <memory>
#include <string>

namespace Content::HubArt {

// -- the palette every hub screen draws from
namespace Palette {
inline constexpr Engine::Color Ink(0.09f, 0.1f, 0.15f, 1.0f);        // backdrops
inline constexpr Engine::Color Panel(0.15f, 0.17f, 0.24f, 0.97f);    // cards and popups
inline constexpr Engine::Color PanelLight(0.23f, 0.26f, 0.36f, 1.0f); // rows inside a card
inline constexpr Engine::Color Text(0.96f, 0.96f, 0.98f, 1.0f);
inline constexpr Engine::Color TextDim(0.68f, 0.71f, 0.8f, 1.0f);
inline constexpr Engine::Color Accent(1.0f, 0.72f, 0.16f, 1.0f);   // gold, highlights
inline constexpr Engine::Color Go(0.22f, 0.72f, 0.42f, 1.0f);      // accept, buy, claim
inline constexpr Engine::Color Premium(0.55f, 0.36f, 0.95f, 1.0f); // premium currency
inline constexpr Engine::Color Video(0.2f, 0.55f, 0.95f, 1.0f);    // rewarded video
inline constexpr Engine::Color Muted(0.36f, 0.39f, 0.48f, 1.0f);   // close, back, locked
inline constexpr Engine::Color Alert(0.93f, 0.27f, 0.3f, 1.0f);    // badges
} // namespace Palette

// A white rounded rectangle of that UI size (tint it with the image colour); shared per size.
std::shared_ptr<Engine::Sprite> RoundedRect(int width, int height, int radius);
std::shared_ptr<Engine::Sprite> Circle(int size);
// A tab of that size: the chosen one lit with an accent bar along its bottom.
std::shared_ptr<Engine::Sprite> Tab(int width, int height, bool active);

// The sheet of the labels' inline icons: 0 likes, 1 premium, 2 gold, 6 star, 7 rewarded video.
const std::shared_ptr<Engine::SpriteSheet>& TextSprites();
// Gives the label the inline icons.
Engine::Label* WithTextSprites(Engine::Label* label);

// The world map: sea, coast, districts, parks, a river and the roads between them.
std::shared_ptr<Engine::Sprite> WorldMap();
std::shared_ptr<Engine::Sprite> OrderBubble(bool requiresLevel);
std::shared_ptr<Engine::Sprite> GarageIcon(bool partner);
std::shared_ptr<Engine::Sprite> PartnerLabel();
std::shared_ptr<Engine::Sprite> OwnedBadge();
std::shared_ptr<Engine::Sprite> Lock();
std::shared_ptr<Engine::Sprite> Arrow();
std::shared_ptr<Engine::Sprite> DealerIcon();
std::shared_ptr<Engine::Sprite> AuctionIcon();
std::shared_ptr<Engine::Sprite> ParkingIcon();
std::shared_ptr<Engine::Sprite> ShopIcon();
std::shared_ptr<Engine::Sprite> TimerIcon();
// A garage's thumbnail for the purchase popup (ThumbnailSprite addresses).
std::shared_ptr<Engine::Sprite> GarageThumbnail(const std::string& address);

// Registers the portraits, car preview layers and garage thumbnails by their addresses.
void Register(Engine::AssetCatalogue& catalogue);

} // namespace Content::HubArt
